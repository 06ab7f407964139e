#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Look.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// A node of the scene: a name, a tag, a layer, an active flag, a transform
// in the hierarchy, components, and what the renderer and the ray casts
// need. The scene owns it; destroying it takes effect at the end of the
// frame, so pointers stay valid until then.
class SceneObject {
 public:
  using Id = uint64_t;

  SceneObject(Scene& scene, Id id, std::string objectName);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  // Searches this object, then its parents.
  template <class T>
  T* GetComponentInParent() const;
  // Searches this object, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = true) const;
  // The T on this object, added first when there is none (a template may
  // already have given it one).
  template <class T>
  T& GetOrAddComponent();
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active) { _activeSelf = active; }

  Id id() const { return _id; }
  Scene& scene() const { return *_scene; }
  bool IsDestroyed() const { return _destroyed; }

  std::string name;
  std::string tag;
  std::string layer = "Default";
  Transform transform;
  std::vector<Look> looks;
  std::optional<BoxCollider> collider;
  // Values set in the template for the object's components to read
  // ("offetQueuePos", "EmployeesGifted", …).
  nlohmann::json props = nlohmann::json::object();
  // The resource path of the template it was made from, if any.
  std::string templatePath;

 private:
  friend class Scene;
  Component& Attach(std::unique_ptr<Component> component);

  Scene* _scene;
  Id _id;
  bool _activeSelf = true;
  bool _destroyed = false;
  std::vector<std::unique_ptr<Component>> _components;
};

// A reference to a scene object that knows when the object is gone.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(const SceneObject* object);
  SceneObject* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  SceneObject* operator->() const { return Get(); }

 private:
  Scene* _scene = nullptr;
  SceneObject::Id _id = 0;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T& SceneObject::GetOrAddComponent() {
  if (T* found = GetComponent<T>()) return *found;
  return AddComponent<T>();
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& owned : _components) {
    Component* component = owned.get();
    // Nothing derives from a final type, so the exact type finds the same
    // component, far cheaper than a dynamic_cast that misses.
    if constexpr (std::is_final_v<T>) {
      if (typeid(*component) == typeid(T)) return static_cast<T*>(component);
    } else if (auto* found = dynamic_cast<T*>(component)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* t = &transform; t; t = t->parent()) {
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (const Transform* child : transform.children()) {
    if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  if (!includeInactive && !activeInHierarchy()) return result;
  for (const auto& component : _components) {
    if (auto* found = dynamic_cast<T*>(component.get())) result.push_back(found);
  }
  for (const Transform* child : transform.children()) {
    auto below = child->gameObject().GetComponentsInChildren<T>(includeInactive);
    result.insert(result.end(), below.begin(), below.end());
  }
  return result;
}

}  // namespace engine
