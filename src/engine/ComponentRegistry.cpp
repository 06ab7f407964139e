/*
 * Maps names to factories and walks an object tree, running the factories its props name.
 */
#include "engine/ComponentRegistry.h"

#include "engine/SceneObject.h"

namespace engine {

// Registering a name again replaces its earlier factory.
void ComponentRegistry::Register(const std::string& name, Factory factory) { _factories[name] = std::move(factory); }

void ComponentRegistry::AttachNamed(SceneObject& object, const std::string& name) const {
  auto it = _factories.find(name);
  if (it != _factories.end()) it->second(object);
}

void ComponentRegistry::AttachTree(SceneObject& root) const {
  if (!_factories.empty()) {
    const auto& props = root.props;
    if (auto role = props.find("role"); role != props.end() && role->is_string()) {
      AttachNamed(root, role->get<std::string>());
    }
    if (auto list = props.find("components"); list != props.end() && list->is_array()) {
      for (const auto& name : *list) {
        if (name.is_string()) AttachNamed(root, name.get<std::string>());
      }
    }
  }
  // Copy: a factory may add children.
  const auto children = root.transform.children();
  // The list is taken after this object's own factories have run, so children they add are walked
  // too; siblings added during the loop are not.
  for (Transform* child : children) AttachTree(child->gameObject());
}

}  // namespace engine
