/*
 * Drives a shared ResearchRow from the parking lot's research state. ShowInternal stores the lot
 * and picks the locked or unlocked look by its level, and Refresh then keeps the price button
 * current. A click buys a level through the market and shows the row again from the lot the market
 * holds afterwards. Clicks arrive only between SubscribeToEventsInternal and
 * UnSubscribeToEventsInternal.
 */
#include "ui/ParkingResearchDisplayer.h"

#include <string>

#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "engine/ui/UiObject.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"

namespace ui {

namespace {

// Filled by position, so the order has to match the fields of ResearchRowPaths.
constexpr ResearchRowPaths kParkingResearchPaths{"Tile/LevelBadge", "Tile/LevelBadge/Value", "Bonus/Icon",
                                                 "Bonus/Value", "a \"localize\" key"};

}  // namespace

ParkingResearchDisplayer::ParkingResearchDisplayer(engine::ui::UiObject& block, economy::MarketView& market,
                                                   const engine::Localization& localization,
                                                   const engine::CultureInfo& culture, SpriteLookup hasSprite)
    : _market(market),
      _hasSprite(std::move(hasSprite)),
      _research(LayoutParts(block, "parking menu"), kParkingResearchPaths, localization, culture) {
  _research._descriptionLockedColor = {0.722f, 0.753f, 0.8f, 1.0f};
  // Both heights start as the block's own layout height, so the row keeps one size in either state
  // unless these public fields are changed.
  _unlockedlSize = block.rect.sizeDelta.y;
  _lockedSize = block.rect.sizeDelta.y;
}

void ParkingResearchDisplayer::SubscribeToEventsInternal() {
  if (_clickListener) return;
  _clickListener = _research.upgradeButton().onClick.Subscribe([this] { OnUpgradeButtonClicked(); });
}

void ParkingResearchDisplayer::UnSubscribeToEventsInternal() {
  if (!_clickListener) return;
  _research.upgradeButton().onClick.Unsubscribe(*_clickListener);
  // Clearing the id lets the next subscribe attach again; a second unsubscribe returns early.
  _clickListener.reset();
}

void ParkingResearchDisplayer::ShowInternal(agents::ParkingVisualModel* parking) {
  // Stored even when null, which turns Refresh and the click handler into no-ops while the row is
  // hidden.
  _model = parking;
  object().SetActive(parking != nullptr);
  if (!parking) return;
  if (parking->level <= 0) {
    ShowLocked(*parking);
  } else {
    ShowUnlocked(*parking);
  }
}

void ParkingResearchDisplayer::ShowLocked(agents::ParkingVisualModel& parking) {
  SetHeight(_lockedSize);
  _research.ShowLocked(parking.ResearchNameKey(), parking.ResearchMissingBuildingKey(), parking.ResearchIconName(),
                       parking.NextLevelResearchCost());
  Refresh();
}

void ParkingResearchDisplayer::ShowUnlocked(agents::ParkingVisualModel& parking) {
  SetHeight(_unlockedlSize);
  // Kept in a local because the name is both shown and looked up.
  const std::string bonusIcon = parking.ResearchBonusIconName();
  // The empty check on _hasSprite comes first because calling an empty std::function throws.
  _research.ShowUnlocked({.nameKey = parking.ResearchNameKey(),
                          .descriptionKey = parking.ResearchDescriptionKey(),
                          .iconName = parking.ResearchIconName(),
                          .level = parking.researchLevel,
                          .progress = parking.ResearchLevelsProgress(),
                          .bonusIconName = bonusIcon,
                          .bonusIconKnown = !_hasSprite || _hasSprite(bonusIcon),
                          .bonus = parking.CurrentResearchLevelBonus(),
                          .canLevelUp = parking.CanLevelUpResearch(),
                          .nextCost = parking.NextLevelResearchCost()});
  Refresh();
}

void ParkingResearchDisplayer::Refresh() {
  // A lot at level 0 is skipped, so the price button stays as ShowLocked left it.
  if (_model && _model->level > 0) _research.priceButton().Refresh();
}

void ParkingResearchDisplayer::OnUpgradeButtonClicked() {
  if (!_model) return;
  // The market decides whether the purchase goes through; on refusal the row stays as it is and
  // OnPurchased is not raised.
  if (!_market.LevelUpResearch(_model->id)) return;
  // The lot is read from the market again instead of reusing _model. Listeners are told last, when
  // the row already shows the new level.
  ShowInternal(dynamic_cast<agents::ParkingVisualModel*>(_market._parkingVisualModel));
  OnPurchased.Emit();
}

void ParkingResearchDisplayer::SetHeight(float height) {
  // A height of 0 or less is ignored and the row keeps its present one.
  if (height > 0.0f) object().rect.sizeDelta.y = height;
}

}  // namespace ui
