/*
 * Drives one shop's research row: it picks a locked or built view from the shop's level and passes
 * the shop's values to the ResearchRow that draws them. Initialize attaches the click once, and
 * ShowInternal can then be called repeatedly with a new model. A click goes to the market, after
 * which the row is filled again and OnPurchased tells the owner. The current model is kept as a
 * plain pointer that may be null, which stands for a hidden row.
 */
#include "ui/OfficeManagerResearchDisplayer.h"

#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiObject.h"
#include "ui/Atlas.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"

namespace ui {

namespace {

constexpr ResearchRowPaths kShopResearchPaths{"Level", "Level/Value", "BonusIcon", "BonusValue", "a \"localize\""};

}  // namespace

OfficeManagerResearchDisplayer::OfficeManagerResearchDisplayer(const LayoutParts& row, economy::MarketView& market,
                                                               const engine::Localization& localization,
                                                               const engine::CultureInfo& culture, const Atlas& atlas)
    : _market(market), _atlas(atlas), _row(row.root()), _research(row, kShopResearchPaths, localization, culture) {}

void OfficeManagerResearchDisplayer::Initialize() {
  // A second subscription would make one click ask the market for two research levels.
  if (_initialized) return;
  _initialized = true;
  upgradeButton().onClick.Subscribe([this] { OnUpgradeButtonClicked(); });
}

void OfficeManagerResearchDisplayer::ShowInternal(economy::GeneratorModel* shop) {
  // Stored even when null, so that Refresh and a click on a hidden row do nothing.
  _model = shop;
  _row.SetActive(shop != nullptr);
  if (!shop) return;
  // Level 0 means the shop is not built yet; from level 1 on it counts as built. IsBuilt draws the
  // same line.
  if (shop->level <= 0) {
    ShowLocked(*shop);
  } else {
    ShowBuilt(*shop);
  }
  Refresh();
}

void OfficeManagerResearchDisplayer::ShowLocked(economy::GeneratorModel& shop) {
  SetPreferredHeight(_lockedSize);
  _research.ShowLocked(shop.ResearchNameKey(), shop.ResearchMissingBuildingKey(), shop.ResearchIconName(),
                       shop.NextLevelResearchCost());
}

void OfficeManagerResearchDisplayer::ShowBuilt(economy::GeneratorModel& shop) {
  SetPreferredHeight(_unlockedlSize);
  const std::string bonusSprite = shop.ResearchBonusIconName();
  _research.ShowUnlocked({.nameKey = shop.ResearchNameKey(),
                          .descriptionKey = shop.ResearchDescriptionKey(),
                          .iconName = shop.ResearchIconName(),
                          .level = shop.researchLevel,
                          .progress = shop.ResearchLevelsProgress(),
                          .bonusIconName = bonusSprite,
                          .bonusIconKnown = _atlas.GetSprite(bonusSprite) != nullptr,
                          .bonus = shop.CurrentResearchLevelBonus(),
                          .canLevelUp = shop.CanLevelUpResearch(),
                          .nextCost = shop.NextLevelResearchCost()});
}

bool OfficeManagerResearchDisplayer::IsBuilt() const { return _model && _model->level > 0; }

void OfficeManagerResearchDisplayer::Refresh() {
  if (!IsBuilt()) return;
  priceButton().Refresh();
}

void OfficeManagerResearchDisplayer::OnUpgradeButtonClicked() {
  if (!_model) return;
  // The id is copied because the model is looked up again after the market call, and the old
  // pointer should not be read by then.
  const std::string id = _model->id;
  _market.LevelUpResearch(id);
  ShowInternal(_market.GetGeneratorModel(id));
  // Raised after the row is redrawn, so listeners find it already showing the new state.
  OnPurchased.Emit();
}

void OfficeManagerResearchDisplayer::SetPreferredHeight(float height) {
  // The height goes to the rectangle and, if the row has a layout element, to its preferred height
  // too, so that both agree on the row's size.
  _row.rect.sizeDelta.y = height;
  if (auto* element = _row.GetComponent<engine::ui::UiLayoutElement>()) element->preferredHeight = height;
}

}  // namespace ui
