#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponent.h"

namespace engine::ui {

// A named node of the UI tree: a rectangle transform, children in drawing
// order (later children draw on top and are hit first) and components. The
// canvas computes the screen placement of every active object when it lays
// the tree out; until then `toScreen` is the identity.
class UiObject {
 public:
  explicit UiObject(std::string name) : name(std::move(name)) {}
  UiObject(const UiObject&) = delete;
  UiObject& operator=(const UiObject&) = delete;

  std::string name;
  RectTransform rect;

  bool activeSelf() const { return _active; }
  void SetActive(bool active) { _active = active; }
  bool activeInHierarchy() const;

  UiObject* parent() const { return _parent; }
  const std::vector<std::unique_ptr<UiObject>>& children() const { return _children; }
  UiObject& CreateChild(std::string childName);
  // Moves this object before its siblings: it draws under them.
  void SetAsFirstSibling();
  // The child at a slash-separated path below this object ("Bar/Money"),
  // or null.
  UiObject* Find(std::string_view path) const;
  // The first object named `objectName` in this subtree, depth first.
  UiObject* FindDescendant(std::string_view objectName);
  // The same among the objects shown (this one and its parents active).
  UiObject* FindActiveDescendant(std::string_view objectName);
  // Names from the root down, joined by slashes.
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    component->_object = this;
    _components.push_back(std::move(component));
    return added;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& owned : _components) {
      UiComponent* component = owned.get();
      // Nothing derives from a final type, so matching the exact type
      // finds the same component; it is far cheaper than a dynamic_cast
      // that misses, which the canvas pays for every object every frame.
      if constexpr (std::is_final_v<T>) {
        if (typeid(*component) == typeid(T)) return static_cast<T*>(component);
      } else if (auto* found = dynamic_cast<T*>(component)) {
        return found;
      }
    }
    return nullptr;
  }
  // The component of type T, added first when the object has none.
  template <class T>
  T& GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return *found;
    return AddComponent<T>();
  }
  // The nearest object from this one up to the root with a component of
  // type T, or null.
  template <class T>
  UiObject* FindUp() {
    for (UiObject* at = this; at; at = at->_parent) {
      if (at->GetComponent<T>()) return at;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<UiComponent>>& components() const { return _components; }

  // Placement from the last layout.
  const glm::mat3& toScreen() const { return _toScreen; }
  // The local rectangle (x, y, w, h) with the origin at the pivot.
  const glm::vec4& localRect() const { return _localRect; }
  glm::vec2 size() const { return {_localRect.z, _localRect.w}; }
  glm::vec2 ScreenToLocal(glm::vec2 screen) const;
  glm::vec2 LocalToScreen(glm::vec2 local) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;
  // The axis-aligned screen box around the rectangle (x, y, w, h).
  glm::vec4 ScreenBounds() const;

  void SetPlacement(const glm::mat3& toScreen, const glm::vec4& localRect);

 private:
  bool _active = true;
  UiObject* _parent = nullptr;
  std::vector<std::unique_ptr<UiObject>> _children;
  std::vector<std::unique_ptr<UiComponent>> _components;
  glm::mat3 _toScreen{1.0f};
  // The inverse, worked out when a touch first asks after a layout moved
  // the object: layouts run every frame, touches seldom.
  mutable glm::mat3 _toLocal{1.0f};
  mutable bool _toLocalStale = false;
  glm::vec4 _localRect{0.0f};
};

}  // namespace engine::ui
