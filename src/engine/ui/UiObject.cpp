/*
 * Walks and edits the tree of UI nodes and maps points between the screen and a node's own
 * rectangle. A parent owns its children, and each child made here keeps a plain pointer back up.
 * SetPlacement stores the matrix and rectangle that the hit test, the bounds and
 * UiDrawContext::Add read, so their answers are as old as the last placement.
 */
#include "engine/ui/UiObject.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool UiObject::activeInHierarchy() const {
  for (const UiObject* at = this; at; at = at->_parent) {
    if (!at->_active) return false;
  }
  return true;
}

UiObject& UiObject::CreateChild(std::string childName) {
  auto child = std::make_unique<UiObject>(std::move(childName));
  child->_parent = this;
  _children.push_back(std::move(child));
  // The local pointer is empty after the move, so the child is reached through the vector. It
  // lives on the heap, so the reference survives later growth of the vector.
  return *_children.back();
}

void UiObject::SetAsFirstSibling() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
  // [A, B, C] with C as self becomes [C, A, B]: the others keep their order.
  std::rotate(siblings.begin(), self, std::next(self));
}

UiObject* UiObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->name != first) continue;
    if (slash == std::string_view::npos) return child.get();
    // A miss below this child goes on to the next sibling of the same name, so with two "Bar"
    // children "Bar/Money" is found under either.
    if (UiObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

UiObject* UiObject::FindDescendant(std::string_view objectName) {
  if (name == objectName) return this;
  for (const auto& child : _children) {
    if (UiObject* found = child->FindDescendant(objectName)) return found;
  }
  return nullptr;
}

UiObject* UiObject::FindActiveDescendant(std::string_view objectName) {
  if (!_active) return nullptr;
  if (name == objectName) return this;
  for (const auto& child : _children) {
    if (UiObject* found = child->FindActiveDescendant(objectName)) return found;
  }
  return nullptr;
}

// The root's name appears only in its own path: Money in Bar under the root gives "Bar/Money",
// which Find on the root accepts.
std::string UiObject::Path() const { return _parent ? (_parent->_parent ? _parent->Path() + "/" + name : name) : name; }

glm::vec2 UiObject::ScreenToLocal(glm::vec2 screen) const {
  if (_toLocalStale) {
    _toLocalStale = false;
    // A zero scale has no inverse; such an object is never hit.
    const float det = glm::determinant(_toScreen);
    _toLocal = std::abs(det) > 1e-12f ? glm::inverse(_toScreen) : glm::mat3(0.0f);
    // With the zero matrix alone every point would land on (0, 0), the pivot, which is often
    // inside the rectangle; this column sends them far outside.
    if (std::abs(det) <= 1e-12f) _toLocal[2] = glm::vec3(1e30f, 1e30f, 1.0f);
  }
  return glm::vec2(_toLocal * glm::vec3(screen, 1.0f));
}

glm::vec2 UiObject::LocalToScreen(glm::vec2 local) const { return glm::vec2(_toScreen * glm::vec3(local, 1.0f)); }

bool UiObject::ContainsScreenPoint(glm::vec2 screen) const {
  const glm::vec2 p = ScreenToLocal(screen);
  return p.x >= _localRect.x && p.y >= _localRect.y && p.x <= _localRect.x + _localRect.z &&
         p.y <= _localRect.y + _localRect.w;
}

glm::vec4 UiObject::ScreenBounds() const {
  const glm::vec2 corners[4] = {LocalToScreen({_localRect.x, _localRect.y}),
                                LocalToScreen({_localRect.x + _localRect.z, _localRect.y}),
                                LocalToScreen({_localRect.x, _localRect.y + _localRect.w}),
                                LocalToScreen({_localRect.x + _localRect.z, _localRect.y + _localRect.w})};
  glm::vec2 low = corners[0], high = corners[0];
  for (const glm::vec2& c : corners) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void UiObject::SetPlacement(const glm::mat3& toScreen, const glm::vec4& localRect) {
  // Compared before the overwrite and never cleared here, so an inverse still owed from an earlier
  // move stays owed.
  if (toScreen != _toScreen) _toLocalStale = true;
  _toScreen = toScreen;
  _localRect = localRect;
}

UiDrawCommand& UiDrawContext::Add(UiDrawCommand::Kind kind, const UiObject& object) {
  UiDrawCommand& command = list.commands.emplace_back();
  command.kind = kind;
  command.rect = object.localRect();
  command.toScreen = object.toScreen();
  command.alpha = alpha;
  return command;
}

}  // namespace engine::ui
