/*
 * Turns pointer, selection and key events into one visual state and finds the control that a
 * direction key leads to. The event handlers record a flag and call Refresh, which picks the state
 * and has SetState tint the target panel. Update repeats Refresh, so a change of interactability
 * that comes without an event still reaches the panel. FindSelectable searches the whole object
 * tree from its root, and OnMove keeps its result for navigationTarget.
 */
#include "engine/ui/UiSelectable.h"

#include <limits>

#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"

namespace engine::ui {
namespace {

glm::vec2 Centre(const UiObject& object) {
  const glm::vec4 b = object.ScreenBounds();
  return {b.x + b.z * 0.5f, b.y + b.w * 0.5f};
}

// Screen y grows downwards here, so Up is the negative direction. None gives a zero vector, which
// FindSelectable takes as "no target".
glm::vec2 DirectionVector(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left: return {-1.0f, 0.0f};
    case MoveDirection::Right: return {1.0f, 0.0f};
    case MoveDirection::Up: return {0.0f, -1.0f};
    case MoveDirection::Down: return {0.0f, 1.0f};
    case MoveDirection::None: break;
  }
  return {0.0f, 0.0f};
}

// Depth first, a parent before its children. An inactive object ends the descent, so its whole
// subtree is left out.
void CollectSelectables(const UiObject& object, std::vector<UiSelectable*>& out) {
  if (!object.activeSelf()) return;
  if (auto* selectable = object.GetComponent<UiSelectable>()) out.push_back(selectable);
  for (const auto& child : object.children()) CollectSelectables(*child, out);
}

}  // namespace

// The walk starts at the object itself, so a canvas group on the control counts as much as one on
// an ancestor. One blocking group is enough; a group nearer to the control cannot lift it.
bool UiSelectable::IsInteractable() const {
  if (!interactable || !object().activeInHierarchy()) return false;
  for (const UiObject* at = &object(); at; at = at->parent()) {
    if (const auto* group = at->GetComponent<UiCanvasGroup>(); group && !group->interactable) return false;
  }
  return true;
}

UiSelectable* UiSelectable::FindSelectable(MoveDirection direction) const {
  const glm::vec2 way = DirectionVector(direction);
  if (way == glm::vec2(0.0f)) return nullptr;
  const UiObject* root = &object();
  while (root->parent()) root = root->parent();
  std::vector<UiSelectable*> all;
  CollectSelectables(*root, all);
  const glm::vec2 from = Centre(object());
  UiSelectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (UiSelectable* candidate : all) {
    if (candidate == this || !candidate->IsInteractable()) continue;
    const glm::vec2 to = Centre(candidate->object()) - from;
    const float along = glm::dot(to, way);
    // Drops controls behind or exactly beside this one, and keeps the division below from meeting
    // zero.
    if (along <= 0.0f) continue;
    // Straight ahead beats the same distance off to the side.
    const float score = glm::dot(to, to) / along;
    // Lower is better. Moving right, a control at (100, 0) scores 10000 / 100 = 100 and one at
    // (100, 100) scores 20000 / 100 = 200. On a tie the one collected first stays.
    if (score < bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

void UiSelectable::OnPointerDown(PointerEventData&) {
  _pressed = true;
  Refresh();
}

void UiSelectable::OnPointerUp(PointerEventData&) {
  _pressed = false;
  Refresh();
}

void UiSelectable::OnPointerEnter(PointerEventData&) {
  _hovered = true;
  Refresh();
}

void UiSelectable::OnPointerExit(PointerEventData&) {
  _hovered = false;
  Refresh();
}

void UiSelectable::OnSelect() {
  _selected = true;
  Refresh();
}

void UiSelectable::OnDeselect() {
  _selected = false;
  Refresh();
}

// A search without a result clears the earlier target and leaves the event unused.
void UiSelectable::OnMove(AxisEventData& e) {
  _navigationTarget = FindSelectable(e.moveDir);
  e.used = _navigationTarget != nullptr;
}

// Interactability can change from outside (a price becoming affordable).
void UiSelectable::Update(float) { Refresh(); }

// The order is the priority: disabled hides pressed, then selected, then hovered. The flags
// survive while the control is disabled, so its state comes back from them afterwards.
void UiSelectable::Refresh() {
  if (!IsInteractable()) return SetState(eState::DISABLED);
  if (_pressed) return SetState(eState::PRESSED);
  if (_selected) return SetState(eState::SELECTED);
  if (_hovered) return SetState(eState::HIGHLIGHTED);
  SetState(eState::NORMAL);
}

void UiSelectable::SetState(eState state) {
  _state = state;
  if (!targetPanel) return;
  switch (state) {
    case eState::NORMAL: targetPanel->color = colors.normal; break;
    case eState::HIGHLIGHTED: targetPanel->color = colors.highlighted; break;
    case eState::PRESSED: targetPanel->color = colors.pressed; break;
    case eState::SELECTED: targetPanel->color = colors.selected; break;
    case eState::DISABLED: targetPanel->color = colors.disabled; break;
  }
}

}  // namespace engine::ui
