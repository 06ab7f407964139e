/*
 * Keeps a tree of transforms with local poses and works out world poses from them. Parent and
 * child hold pointers to each other, and SetParent and DetachFromParent update both sides
 * together. The world matrix is cached: each local setter calls MarkDirty, which spreads down the
 * tree, and localToWorldMatrix rebuilds on the next read, parents first. World setters convert
 * into the parent's space and go through the local setters, so the cache has one way to become
 * stale.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <string>

#include "engine/SceneObject.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[index];
}

// Asking for the current parent changes nothing, not even the order of siblings; a real move puts
// this transform last among its new siblings.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // no cycles
  // The world pose must be read before detaching, while the old parent still contributes to it.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  _parent = newParent;
  if (_parent) _parent->_children.push_back(this);
  if (worldPositionStays) {
    const glm::vec3 parentScale = _parent ? _parent->lossyScale() : glm::vec3(1.0f);
    // Dividing by the size and then applying the sign keeps mirrored parents right: world scale 2
    // under parent scale -4 gives 2 / 4 * -1 = -0.5, and -0.5 * -4 is 2 again. The lower bound
    // avoids a division by zero.
    _localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    SetPositionAndRotation(worldPos, worldRot);
  }
  MarkDirty();
}

// Does not mark the cached matrix dirty; SetParent does that once the new parent is in place.
void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* child : _children) {
    if (child->gameObject().name != head) continue;
    if (slash == std::string::npos) return child;
    // When several children share a name, a failed search below one goes on to the next, so "a/b"
    // finds the "b" under a second "a".
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::FindDeep(const std::string& name) const {
  for (Transform* child : _children) {
    if (child->gameObject().name == name) return child;
    if (Transform* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

// The walk starts at this transform itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetLocalPosition(const glm::vec3& value) {
  _localPosition = value;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& value) {
  // The world rotation and the matrix assume unit quaternions, so rounding errors are removed on
  // each write.
  _localRotation = glm::normalize(value);
  MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& value) {
  _localScale = value;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

// Angles are recovered from the quaternion, so they can differ from the degrees that were set
// while describing the same rotation.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// Built from the quaternions rather than from the matrix, so scale does not disturb it.
glm::quat Transform::rotation() const {
  glm::quat result = _localRotation;
  for (const Transform* t = _parent; t; t = t->_parent) result = t->_localRotation * result;
  return result;
}

// Multiplies the scales per axis and ignores rotation, so the skew of a rotated child under an
// uneven scale is not expressed.
glm::vec3 Transform::lossyScale() const {
  glm::vec3 result = _localScale;
  for (const Transform* t = _parent; t; t = t->_parent) result *= t->_localScale;
  return result;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
  // Chosen so that parent rotation * local rotation gives `world` back.
  SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * world : world);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation) {
  SetPosition(world);
  SetRotation(rotation);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  SetRotation(LookRotation(target - position(), worldUp));
}

// The reference points at the cache, so its contents change when the matrix is next rebuilt; copy
// it to keep an old pose.
const glm::mat4& Transform::localToWorldMatrix() const {
  if (!_worldDirty) return _world;
  // Read from right to left: a point is scaled, then rotated, then moved.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(glm::mat4(1.0f), _localScale);
  _world = _parent ? _parent->localToWorldMatrix() * local : local;
  _worldDirty = false;
  return _world;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Uses rotation alone, so the length of the vector is kept and neither scale nor position matters.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::quat Transform::LookRotation(const glm::vec3& direction, const glm::vec3& up) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = direction / length;
  // `up` is only a hint: the true up axis is recomputed below at right angles to the direction.
  // With up (0, 1, 0) and direction (0, 0, 1), r is (1, 0, 0) and u is (0, 1, 0), the identity.
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);  // looking straight up or down
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);
  return glm::normalize(glm::quat_cast(basis));
}

void Transform::MarkDirty() {
  // A dirty transform has dirty descendants: they read this one first.
  if (_worldDirty) return;
  _worldDirty = true;
  for (Transform* child : _children) child->MarkDirty();
}

}  // namespace engine
