/*
 * Turns pointer events into a press animation and, on release, into onClick, onRefused or nothing.
 * OnPointerDown leads to StartClick, which holds the parent scroll still; OnPointerUp leads to
 * ReleaseClick, which animates back, decides the outcome and gives the scroll its directions back.
 * Start runs once, from whichever of press, release or Update comes first, because the others rely
 * on the colour and scroll flags it records.
 */
#include "ui/MarketButton.h"

#include "engine/Log.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiScrollView.h"

namespace ui {
namespace {

// A quarter of the way from `color` to black, alpha kept.
glm::vec4 Pressed(glm::vec4 color) { return glm::vec4(glm::vec3(color) * 0.75f, color.a); }

}  // namespace

// Both the button and the group above it must allow input; one that is absent counts as allowing
// it.
bool MarketButton::interactable() const {
  if (_button && !_button->interactable) return false;
  return !ParentCanvas || ParentCanvas->interactable;
}

void MarketButton::SetInteractable(bool on) {
  if (_button) _button->interactable = on;
}

void MarketButton::Start() {
  _started = true;
  if (_background) _originalColor = _background->color;
  // Both searches begin at the parent, so a canvas group or scroll view on the button's own object
  // is not picked up here.
  engine::ui::UiObject* parent = object().parent();
  if (engine::ui::UiObject* group = parent ? parent->FindUp<engine::ui::UiCanvasGroup>() : nullptr) {
    ParentCanvas = group->GetComponent<engine::ui::UiCanvasGroup>();
  }
  if (engine::ui::UiObject* scroll = parent ? parent->FindUp<engine::ui::UiScrollView>() : nullptr) {
    ParentScroll = scroll->GetComponent<engine::ui::UiScrollView>();
    // Recorded before any press switches them off; EnableParentScroll restores these values, so a
    // vertical-only list stays vertical-only.
    IsHorizontalScroll = ParentScroll->horizontal;
    IsVerticalScroll = ParentScroll->vertical;
  }
}

void MarketButton::OnPointerEnter(engine::ui::PointerEventData& e) {
  e.used = true;
  IsPointerInside = true;
}

void MarketButton::OnPointerExit(engine::ui::PointerEventData& e) {
  e.used = true;
  IsPointerInside = false;
}

void MarketButton::OnPointerDown(engine::ui::PointerEventData& e) {
  e.used = true;
  if (!_started) Start();
  if (interactable() && !IsPressedDown) StartClick();
}

// The event system withdraws the click when a list under the button takes
// the finger over (a scroll) or the touch is cancelled: the button is let
// go then without a click, so scrolling a list of prices buys nothing.
void MarketButton::OnPointerUp(engine::ui::PointerEventData& e) {
  e.used = true;
  if (!_started) Start();
  // Set only around ReleaseClick: OnClickDetected reads it, while the release animation and the
  // scroll's return happen either way.
  _clickWithdrawn = !e.eligibleForClick;
  ReleaseClick();
  _clickWithdrawn = false;
}

void MarketButton::Update(float deltaTime) {
  if (!_started) Start();
  _scaleAnimation.Advance(deltaTime);
  _colorAnimation.Advance(deltaTime);
  // At rest the background follows the interactable state, so a price that
  // becomes affordable shows it at once.
  if (!IsPressedDown && !_colorAnimation.running()) SetBackground(RestingColor());
}

glm::vec4 MarketButton::RestingColor() const { return interactable() ? _originalColor : _disabledColor; }

void MarketButton::SetScale(float scale) { object().rect.localScale = glm::vec2(scale); }

void MarketButton::SetBackground(glm::vec4 color) {
  if (_background) _background->color = color;
}

void MarketButton::DisableParentScroll() {
  if (!ParentScroll) return;
  engine::Log::Info("Disabling parent scroll");
  ParentScroll->horizontal = false;
  ParentScroll->vertical = false;
}

void MarketButton::EnableParentScroll() {
  if (!ParentScroll) return;
  engine::Log::Info("Enabling parent scroll");
  ParentScroll->horizontal = IsHorizontalScroll;
  ParentScroll->vertical = IsVerticalScroll;
}

void MarketButton::PressAnimation() {
  // Starting from the current scale and colour keeps a press during an unfinished release from
  // jumping.
  const float from = object().rect.localScale.x;
  _scaleAnimation.Start(kPressSeconds, engine::Ease::OutQuad,
                        [this, from](float t) { SetScale(from + (kPressedScale - from) * t); });
  const glm::vec4 start = _background ? _background->color : _originalColor;
  const glm::vec4 target = Pressed(RestingColor());
  _colorAnimation.Start(kPressSeconds, engine::Ease::OutQuad,
                        [this, start, target](float t) { SetBackground(glm::mix(start, target, t)); });
}

void MarketButton::ReleaseAnimation() {
  const float from = object().rect.localScale.x;
  _scaleAnimation.Start(kPressSeconds, engine::Ease::OutBack,
                        [this, from](float t) { SetScale(from + (1.0f - from) * t); });
  const glm::vec4 start = _background ? _background->color : _originalColor;
  // RestingColor is read at every step, so a button disabled during the fade ends in the disabled
  // colour. onClickReleased belongs to this animation, not to the click: a refused or withdrawn
  // release starts it too.
  _colorAnimation.Start(
      kPressSeconds, engine::Ease::OutQuad,
      [this, start](float t) { SetBackground(glm::mix(start, RestingColor(), t)); },
      [this] { onClickReleased.Emit(); });
}

void MarketButton::StartClick() {
  IsPressedDown = true;
  DisableParentScroll();
  PressAnimation();
}

void MarketButton::ReleaseClick() {
  ReleaseAnimation();
  OnClickDetected();
  EnableParentScroll();
  IsPressedDown = false;
}

void MarketButton::OnClickDetected() {
  if (_clickWithdrawn) return;
  if (!interactable()) {
    // A button that is off inside an enabled group emits onRefused; when the group itself is off,
    // the tap passes silently.
    const bool groupTakesTaps = !ParentCanvas || ParentCanvas->interactable;
    if (groupTakesTaps) onRefused.Emit();
    return;
  }
  _services.Play(kClickSound);
  ShowClickAnimation();
  ++_clicks;
  onClick.Emit();
  TimeLastClick = _services.Now();
}

}  // namespace ui
