#pragma once

#include <functional>
#include <optional>

#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"

namespace agents {
class ParkingVisualModel;
}
namespace economy {
class MarketView;
}
namespace engine::ui {
class UiObject;
}

namespace ui {

class ButtonPriceReactive;

// The button that enlarges the parking lot, with its price; at the
// largest lot it shows its maximum look and takes no presses.
class ParkingUpgradeDisplayer : public engine::ui::UiComponent {
 public:
  static constexpr const char* kButtonName = "UpgradeParkingButton";

  // The price button is the block's child "Button"; throws
  // core::ContentError when it is missing.
  ParkingUpgradeDisplayer(engine::ui::UiObject& block, economy::MarketView& market);

  void Initialize();
  // The click handler, attached at most once however often the menu opens.
  void SubscribeToEventsInternal();
  void UnSubscribeToEventsInternal();
  bool IsSubscribed() const { return _clickListener.has_value(); }

  void ShowInternal(agents::ParkingVisualModel& parking);
  void Refresh();
  void OnUpgradeButtonClicked();

  // After each upgrade, with the new lot already in place.
  std::function<void()> OnUpgradedAction;

  ButtonPriceReactive& button() const { return *_upgradeButton; }

 private:
  economy::MarketView& _market;
  ButtonPriceReactive* _upgradeButton = nullptr;
  agents::ParkingVisualModel* _parking = nullptr;
  std::optional<engine::Signal<>::Id> _clickListener;
};

}  // namespace ui
