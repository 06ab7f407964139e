#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace agents {

// Pre-created scene objects by template, handed out and taken back so that
// frequent short-lived objects are not made every time. Templates are
// resource paths; a template's name is its path.
class SceneObjectPool : public engine::Component {
 public:
  static SceneObjectPool* _instance;

  // Records itself, reads its templates, counts and pool position from the
  // props of the same names and pre-creates the instances.
  void Awake() override;
  ~SceneObjectPool() override;

  // Once: for each template not known yet, its index and list, and
  // totalPreInList[i] instances, switched off.
  void Init();
  engine::SceneObject* NewInstance(const std::string& templatePath);
  // The first switched-off instance, switched on; a new one (left as the
  // template made it) when all are in use; null for an unknown name.
  engine::SceneObject* getObject(const std::string& name);
  // Not offered: objects are asked for by template name. Logs and gives null.
  engine::SceneObject* getObject(const engine::Component& controller);
  void unloadObject(engine::SceneObject& object);

  std::vector<std::string> templates;
  std::vector<int> totalPreInList;
  glm::vec3 poolPosition{0.0f};
  std::map<std::string, std::vector<engine::SceneObject*>> objetos;
  std::map<std::string, int> nameToIndex;
  bool _initialized = false;
};

}  // namespace agents
