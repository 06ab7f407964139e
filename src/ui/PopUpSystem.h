#pragma once

#include <optional>
#include <string>

#include "engine/Signal.h"

namespace engine {
class Localization;
}
namespace engine::ui {
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

// The small pop-ups that are not menus: a tip line, and pop-ups with a
// close button shown over a background (the VIP video offer).
class WatchVipVideoPopup;

class PopUpSystem {
 public:
  struct Parts {
    engine::ui::UiObject* goTip = nullptr;
    engine::ui::UiText* textTip = nullptr;
    engine::ui::UiObject* background = nullptr;
    // None when the assets lack its layout.
    WatchVipVideoPopup* watchVipVideoPopup = nullptr;
  };

  PopUpSystem(Parts parts, const engine::Localization& localization);

  // The tip shows the localised entry `key` of category `uiKey`.
  void ShowTips(const std::string& key, const std::string& uiKey);
  void HideTips();
  // Shows `popup` over the background; its descendant "Close" (a button)
  // hides it again.
  void ShowPopup(engine::ui::UiObject& popup);
  void HidePopup();
  // Shows the VIP video offer; null when there is none.
  WatchVipVideoPopup* ShowWatchVipVideoPopup();

  engine::ui::UiObject* currentPopup() const { return _currentPopup; }

 private:
  Parts _parts;
  const engine::Localization& _localization;
  engine::ui::UiObject* _currentPopup = nullptr;
  std::optional<engine::Signal<>::Id> _closeListener;
};

}  // namespace ui
