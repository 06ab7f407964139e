#include "ui/MarketRepeatableButton.h"

#include <algorithm>

#include "engine/ui/UiObject.h"

namespace ui {

void MarketRepeatableButton::StartClick() {
  IsPressedDown = true;
  DisableParentScroll();
  PressAnimation();
  if (!interactable()) return;
  _timeLastClickFx = 0.0;
  ClicksCount = 0;
  _clickDelay = _startClicksDelay;
}

void MarketRepeatableButton::ReleaseClick() {
  // A quick tap (down and up within one frame) ends before any frame sees
  // the button held: it still clicks once, as a tap on any other button.
  // Before the release animation, which the click's pulse would replace.
  if (IsPressedDown && ClicksCount == 0 && IsPointerInside) {
    ++ClicksCount;
    OnClickDetected();
  }
  _scaleAnimation.Stop();
  ReleaseAnimation();
  EnableParentScroll();
  IsPressedDown = false;
}

void MarketRepeatableButton::Update(float deltaTime) {
  MarketButton::Update(deltaTime);
  if (!IsPressedDown) return;
  if (!interactable()) {
    ReleaseClick();
    return;
  }
  if (IsPointerInside) Repeat();
}

void MarketRepeatableButton::Repeat() {
  // A hair of slack: game time adds up frame steps, and rounding must not
  // push a click that is due into the next frame.
  const double sinceLastClick = _services.Now() - TimeLastClick + kTimeSlack;
  if (ClicksCount == 1) {
    if (sinceLastClick < _secondClickDelay) return;
    ++ClicksCount;
    OnClickDetected();
    _clickDelay = _startClicksDelay;
    return;
  }
  if (sinceLastClick < _clickDelay) return;
  ++ClicksCount;
  const float t =
      std::min(1.0f, static_cast<float>(ClicksCount) / static_cast<float>(std::max(1, _clicksForFinalDelay)));
  _clickDelay = _startClicksDelay + (_finalClicksDelay - _startClicksDelay) * t;
  OnClickDetected();
}

void MarketRepeatableButton::ShowClickAnimation() {
  // A pulse to 0.95 and back within the interval, over the pressed scale.
  _scaleAnimation.Start(
      _clickDelay, engine::Ease::Flash,
      [this](float t) { SetScale(kPressedScale + (kPulseScale - kPressedScale) * t); }, {}, 2.0f);
  const double now = _services.Now();
  if (now - _timeLastClickFx >= _clickFxMinDelay) _timeLastClickFx = now;
}

}  // namespace ui
