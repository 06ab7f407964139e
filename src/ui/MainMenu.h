#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/MarketMenu.h"

namespace engine {
class Localization;
}
namespace engine::ui {
class UiText;
}

namespace ui {

// The layer under every menu: the bottom bar of round buttons and the
// earnings boost's timer. It is never the current menu; the UI root hides
// it while a menu is open and shows it again after. Each button opens the
// menu registered under its name (UISystem::AddMenu); the office, premium
// and settings buttons go through the root's entry points for those
// menus. A button whose menu does not exist yet is greyed out.
//
// Every frame it shows whether a video boost runs and how long it has
// left; the game root switches the doubled earnings by the same clock in
// the same frame (GamePlaySytem::RefreshVideoBoost), with or without an
// interface.
class MainMenu : public MarketMenu {
 public:
  // What the bar reads from the game root, installed by it.
  struct Multiplier {
    // Seconds left of the video boost (0 or less: none runs).
    std::function<int()> timeLeft;
  };

  MainMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
           const engine::Localization* localization = nullptr);

  void InitializeInternal() override;
  void Tick(float deltaTime) override;
  void RefreshMultiplierButton();

  Multiplier multiplier;

 protected:
  engine::SequenceHandle ShowAnimatedInternal(float duration) override;
  engine::SequenceHandle HideAnimatedInternal(float duration) override;
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;

 private:
  struct Entry {
    engine::ui::UiObject* object;
    std::string menu;
    engine::Signal<>::Id listener = 0;
  };
  void SettleBar();
  void Open(const std::string& menu) const;

  const engine::Localization* _localization;
  engine::ui::UiObject* _bottomButtonsArea = nullptr;
  // Optional areas: animated when the layout has them.
  engine::ui::UiObject* _prestigeArea = nullptr;
  std::vector<engine::ui::UiObject*> _fadedAreas;  // boosters, their timers, the zone
  engine::ui::UiObject* _multiplierMarkerActive = nullptr;
  engine::ui::UiObject* _multiplierMarkerInactive = nullptr;
  engine::ui::UiText* _multiplierTimeLeftLabel = nullptr;
  std::vector<Entry> _buttons;
};

}  // namespace ui
