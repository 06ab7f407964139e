#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Look.h"

namespace engine {

// One object of a scene template and its children, as read from a template
// file. A template is instantiated into live scene objects by the scene.
//
// File form (JSON), every member optional but "name":
//   {"name": "fruit_1", "tag": "", "layer": "Gameplay", "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees),
//    "scale": [x, y, z] or s,
//    "looks": [{"shape": "box", "size": [x, y, z], "offset": [x, y, z],
//               "rotation": [x, y, z], "color": "#rrggbb" or [r, g, b, a],
//               "text": "…"}],
//    "collider": {"center": [x, y, z], "size": [x, y, z]},
//    "props": {…}, "children": [ … ],
//    "include": "other/template/path"}
// "include" puts the named template's root in place of this node, with
// this node's name, pose and props laid over it.
struct TemplateNode {
  std::string name;
  std::string tag;
  std::string layer = "Default";
  bool active = true;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{1.0f};
  std::vector<Look> looks;
  std::optional<BoxCollider> collider;
  nlohmann::json props = nlohmann::json::object();
  std::vector<TemplateNode> children;
  std::string include;

  // Throws std::runtime_error naming `where` (file and node path) when the
  // document does not have the form above.
  static TemplateNode FromJson(const nlohmann::json& node, const std::string& where);
  nlohmann::json ToJson() const;

  static glm::vec3 ReadVec3(const nlohmann::json& value, const std::string& where);
  static glm::vec4 ReadColor(const nlohmann::json& value, const std::string& where);
};

}  // namespace engine
