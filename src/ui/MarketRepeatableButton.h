#pragma once

#include "ui/MarketButton.h"

namespace ui {

// A market button that keeps clicking while held: the first click comes
// with the press, the second half a second later, then the interval
// shrinks from 0.2 s to 0.05 s over 25 clicks and stays there. A release
// makes no click of its own, unless the press made none (a tap too quick
// for a frame to see it held, or one soon after the last click); a hold the
// player can no longer pay for ends at once.
class MarketRepeatableButton : public MarketButton {
 public:
  static constexpr float kPulseScale = 0.95f;
  static constexpr double kTimeSlack = 1.0e-6;

  using MarketButton::MarketButton;

  float _secondClickDelay = 0.5f;
  float _startClicksDelay = 0.2f;
  float _finalClicksDelay = 0.05f;
  int _clicksForFinalDelay = 25;
  float _clickFxMinDelay = 0.07f;
  float _clickDelay = 0.2f;
  double _timeLastClickFx = 0.0;
  int ClicksCount = 0;

  void Update(float deltaTime) override;
  void StartClick() override;
  void ReleaseClick() override;
  void ShowClickAnimation() override;

 private:
  void Repeat();
};

}  // namespace ui
