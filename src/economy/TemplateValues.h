#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {
class SceneObject;
}

namespace economy {

// Values a template sets on its object's props. A missing value gives the
// default; a malformed one gives the default and a warning naming the
// template and the key.
class TemplateValues {
 public:
  static int Int(const engine::SceneObject& object, const std::string& key, int defaultValue);
  static glm::vec3 Vec3(const engine::SceneObject& object, const std::string& key, const glm::vec3& defaultValue);
};

}  // namespace economy
