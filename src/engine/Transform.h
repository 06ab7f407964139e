#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object, relative to its parent.
// World values are derived on demand and cached until something above
// changes.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return *_owner; }

  // Hierarchy.
  Transform* parent() const { return _parent; }
  const std::vector<Transform*>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  // Keeps the world pose when `worldPositionStays`, else keeps the local one.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  // The direct child with this name, or a path "a/b/c" of direct children.
  Transform* Find(const std::string& path) const;
  // The first descendant (depth first) with this name.
  Transform* FindDeep(const std::string& name) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Local pose.
  const glm::vec3& localPosition() const { return _localPosition; }
  const glm::quat& localRotation() const { return _localRotation; }
  const glm::vec3& localScale() const { return _localScale; }
  void SetLocalPosition(const glm::vec3& value);
  void SetLocalRotation(const glm::quat& value);
  void SetLocalScale(const glm::vec3& value);
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;

  // World pose.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  glm::vec3 eulerAngles() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);

  // Directions of the local axes in the world (z forward, y up, x right).
  glm::vec3 forward() const;
  glm::vec3 up() const;
  glm::vec3 right() const;
  // Turns the object so that its forward axis points at `target`.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;

  // A rotation whose forward axis is `direction` (identity for a zero vector).
  static glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = glm::vec3(0, 1, 0));

 private:
  friend class SceneObject;
  friend class Scene;
  void MarkDirty();
  void DetachFromParent();

  SceneObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable glm::mat4 _world{1.0f};
  mutable bool _worldDirty = true;
};

}  // namespace engine
