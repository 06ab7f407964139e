/*
 * Connects the price button to the purchase of a larger lot. ShowInternal stores the lot and sets
 * the price, and Refresh chooses between the normal and the maximum look. A successful click drops
 * the old lot, shows the one the market now holds and then calls OnUpgradedAction.
 */
#include "ui/ParkingUpgradeDisplayer.h"

#include <limits>
#include <string>

#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"

namespace ui {

ParkingUpgradeDisplayer::ParkingUpgradeDisplayer(engine::ui::UiObject& block, economy::MarketView& market)
    : _market(market) {
  const LayoutParts parts(block, "parking menu");
  _upgradeButton = &parts.Get<ButtonPriceReactive>("Button", "a \"priceButton\"");
  _upgradeButton->_needsMoreThanPrice = true;
}

// Automated runs and the tutorial find the button by this name.
void ParkingUpgradeDisplayer::Initialize() { _upgradeButton->object().name = kButtonName; }

void ParkingUpgradeDisplayer::SubscribeToEventsInternal() {
  if (_clickListener) return;
  _clickListener = _upgradeButton->button->onClick.Subscribe([this] { OnUpgradeButtonClicked(); });
}

void ParkingUpgradeDisplayer::UnSubscribeToEventsInternal() {
  if (!_clickListener) return;
  _upgradeButton->button->onClick.Unsubscribe(*_clickListener);
  _clickListener.reset();
}

void ParkingUpgradeDisplayer::ShowInternal(agents::ParkingVisualModel& parking) {
  _parking = &parking;
  Initialize();
  _upgradeButton->requiredPrice(parking.GetCostForUpgrade());
  Refresh();
}

// The catalogue marks the largest lot with a price no one can pay.
void ParkingUpgradeDisplayer::Refresh() {
  if (!_parking) return;
  // The largest double stands for "no further upgrade"; the comparison also catches infinity.
  if (_parking->GetCostForUpgrade() >= std::numeric_limits<double>::max()) {
    _upgradeButton->ShowAsMaxReached();
  } else {
    _upgradeButton->ShowAsNormal();
  }
  _upgradeButton->Refresh();
}

void ParkingUpgradeDisplayer::OnUpgradeButtonClicked() {
  // Money equal to the price is enough: 500 buys at 500, while 499 stops here.
  if (!_parking || _market.money < _parking->GetCostForUpgrade()) return;
  // The purchase replaces the lot's object: read what is needed first.
  const std::string zone = _parking->id;
  if (!_market.BuyEmployeeToGenerator(zone)) return;
  // Cleared before the new lot is looked up, so if none is found Refresh and later clicks meet
  // null, not the replaced object.
  _parking = nullptr;
  auto* rebuilt = dynamic_cast<agents::ParkingVisualModel*>(_market._parkingVisualModel);
  if (!rebuilt) return;
  ShowInternal(*rebuilt);
  // Called last, because the handler may show the new lot through this displayer again.
  if (OnUpgradedAction) OnUpgradedAction();
}

}  // namespace ui
