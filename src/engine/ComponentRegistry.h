#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/SceneObject.h"

namespace engine {

// Attaches components to objects made from templates. A template marks an
// object with props "role": "Name" or "components": ["A", "B"]; when the
// template is instantiated, every name that has a registered factory gets
// its component, parents before children, once the whole tree exists (so a
// component can find its children in Awake). Names without a factory are
// plain markers and are left alone.
class ComponentRegistry {
 public:
  using Factory = std::function<void(SceneObject&)>;

  void Register(const std::string& name, Factory factory);
  // The usual factory: one T on the object (a second role naming it adds
  // no second one).
  template <class T>
  void Register(const std::string& name);
  bool IsRegistered(const std::string& name) const { return _factories.count(name) > 0; }

  // Attaches the components named by `root` and its descendants.
  void AttachTree(SceneObject& root) const;

 private:
  void AttachNamed(SceneObject& object, const std::string& name) const;
  std::map<std::string, Factory> _factories;
};

template <class T>
void ComponentRegistry::Register(const std::string& name) {
  Register(name, [](SceneObject& object) {
    if (!object.GetComponent<T>()) object.AddComponent<T>();
  });
}

}  // namespace engine
