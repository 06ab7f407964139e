#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"
#include "ui/PriceButton.h"
#include "ui/StatDynamicVisuals.h"

namespace economy {
class CheckoutModel;
}
namespace engine {
class Engine;
}
namespace engine::ui {
class UiImage;
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class ButtonPriceReactive;
class LayoutParts;
class StatVisualsImage;

// One open lane in the checkouts menu: its number, level, customers served
// per minute, a picture and count of its queue, and the button that levels
// it up (in maximum mode at the lane's last level).
//
// The row's layout (assets/ui/menu_checkouts_lane.json) holds "Index/Label",
// "Level", "SpeedArea/Speed", "Queue/Picture" (a statVisuals image), "Queue/Length"
// and "UpgradeButton" (a priceButton).
class CheckoutUpgradeSlot : public engine::ui::UiComponent {
 public:
  using LaneAction = std::function<void(economy::CheckoutModel&)>;

  // Finds the row's parts; throws core::ContentError naming the missing one.
  CheckoutUpgradeSlot(const LayoutParts& row, engine::Engine& engine);

  // Shows `lane`; the button's click and release call the actions (either
  // may be empty) with it, in place of whatever they called before.
  void SetModel(economy::CheckoutModel& lane, LaneAction onClick, LaneAction onClickReleased);
  // Reads the lane again: the money and the queue change every frame.
  void Refresh();

  economy::CheckoutModel* model() const { return _model; }
  ButtonPriceReactive& button() const { return _upgrade.price(); }

  // The lane number in a zone id ("CHECKOUT12" -> 12), 0 when it has none.
  static int LaneNumberIn(const std::string& id);

 private:
  void ReplaceListeners();

  engine::Engine& _engine;
  PriceButton _upgrade;
  engine::ui::UiText* _textLevel = nullptr;
  engine::ui::UiText* _textCustomersPerMinute = nullptr;
  engine::ui::UiText* _indexLabel = nullptr;
  engine::ui::UiText* _queueLengthValueLabel = nullptr;
  engine::ui::UiImage* _queueArea = nullptr;
  StatVisualsImage* _statVisuals = nullptr;
  economy::CheckoutModel* _model = nullptr;
  LaneAction _onUpgradeCallback;
  LaneAction _onReleasedCallback;
  std::optional<engine::Signal<>::Id> _clickListener;
  std::optional<engine::Signal<>::Id> _releaseListener;
};

}  // namespace ui
