#pragma once

#include <cstdint>

#include "engine/Signal.h"
#include "ui/LayoutMenu.h"

namespace economy {
class MarketView;
}
namespace engine::ui {
class UiButton;
class UiText;
}  // namespace engine::ui

namespace ui {

// The payout for the time the game was closed: collect it, double it by a
// rewarded video or triple it for gems (one multiplier at most). The offer
// lives in the market's moneyPending, saved, from the moment it is made
// until it is collected, so a game closed meanwhile offers it again.
class WelcomeBackMenu : public LayoutMenu {
 public:
  static constexpr const char* kLayout = "menu_welcome_back";
  // A video that fails sooner than this after it was asked for counts as
  // cancelled: the offer stays open with both multipliers.
  static constexpr int kCancelSeconds = 15;

  WelcomeBackMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                  economy::MarketView& market);

  void SetOldMoney(double oldMoney) { _oldMoney = oldMoney; }
  void SetMoneyEarned(double moneyEarned);
  void SetTimeLapsed(int secondsAway) { _timeLapsed = secondsAway; }

  void InitializeInternal() override;
  void GetFocus() override;
  // The offer stays pending: only collecting it clears it.
  void LoseFocus() override {}
  void RefreshWelcomeBackMultiplier();

  void OnMultiplyButtonClick();
  void OnVideoShown(bool success);
  void SecondMultiplyEarnings();
  void OnContinueButtonClick();
  void OnBackButtonClicked() override { OnContinueButtonClick(); }
  void Tick(float deltaTime) override;

  double moneyEarned() const { return _moneyEarned; }
  bool firstMultiplierBought() const { return _firstMultiplierBought; }
  bool secondMultiplierBought() const { return _secondMultiplierBought; }

 protected:
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;

 private:
  void Multiply(int factor);
  int64_t Now() const;

  economy::MarketView& _market;
  engine::ui::UiText* _away = nullptr;
  engine::ui::UiText* _amount = nullptr;
  engine::ui::UiText* _unit = nullptr;
  engine::ui::UiText* _normalTime = nullptr;
  engine::ui::UiObject* _multipliedRow = nullptr;
  engine::ui::UiText* _multiplied = nullptr;
  engine::ui::UiObject* _x2Frame = nullptr;
  engine::ui::UiObject* _x3Frame = nullptr;
  engine::ui::UiButton* _videoButton = nullptr;
  engine::ui::UiText* _videoLabel = nullptr;
  engine::ui::UiButton* _premiumButton = nullptr;
  engine::ui::UiText* _premiumLabel = nullptr;
  engine::ui::UiText* _premiumAmount = nullptr;
  engine::ui::UiButton* _collectButton = nullptr;
  // The Collect button's place with the offers above it, and the offers'.
  float _collectTop = 0.0f;
  float _offersTop = 0.0f;
  engine::Signal<>::Id _videoListener = 0, _premiumListener = 0, _collectListener = 0;

  int64_t _videoStartTimestamp = 0;
  int _timeLapsed = 0;
  double _moneyEarned = 0;
  double _oldMoney = 0;
  bool _firstMultiplierBought = false;
  bool _secondMultiplierBought = false;
  bool _collected = false;
};

}  // namespace ui
