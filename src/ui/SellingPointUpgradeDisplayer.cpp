/*
 * Sells level-ups for the shop last given to ShowInternal, which sets the texts and price and then
 * the button's state. A click buys through the market, runs ShowInternal again for the new level
 * and only then tells the owner through OnUpgradedAction. Refresh does nothing until a shop is
 * set, so it may be called before that.
 */
#include "ui/SellingPointUpgradeDisplayer.h"

#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Log.h"
#include "engine/ui/UiObject.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"
#include "ui/TextLocalize.h"

namespace ui {

SellingPointUpgradeDisplayer::SellingPointUpgradeDisplayer(const LayoutParts& area, economy::MarketView& market)
    : _market(market) {
  _titleLabel = &area.Get<TextLocalize>("Title", "a \"localize\"");
  _descriptionLabel = &area.Get<TextLocalize>("Description", "a \"localize\"");
  _button = &area.Get<MarketButton>("Button", "a \"marketButton\"");
  _priceButton = &area.Get<ButtonPriceReactive>("Button", "a \"priceButton\"");
}

void SellingPointUpgradeDisplayer::Initialize() {
  // The listener ids are not kept, so without this guard a second call would run the handlers
  // twice per click.
  if (_initialized) return;
  _initialized = true;
  _button->onClick.Subscribe([this] { OnUpgradeClicked(); });
  _button->onClickReleased.Subscribe([this] { OnReleased(); });
}

void SellingPointUpgradeDisplayer::ShowInternal(economy::GeneratorModel& shop) {
  _model = &shop;
  // A NameKey of FRUIT gives FRUIT_UPGRADE here and FRUIT_UPGRADE_DESCRIPTION below; the
  // one-argument SetKey leaves the sheet alone.
  _titleLabel->SetKey(shop.NameKey() + "_UPGRADE");
  _titleLabel->Localize();
  _descriptionLabel->SetKey(shop.NameKey() + "_UPGRADE_DESCRIPTION");
  _descriptionLabel->Localize();
  // Automated runs and the tutorial find the button by this name.
  _button->object().name = kButtonName;
  // Refresh does not ask the shop for its price again, so it is set here first.
  _priceButton->requiredPrice(shop.GetLevelUpPrice());
  Refresh();
}

void SellingPointUpgradeDisplayer::Refresh() {
  if (!_model) return;
  if (_model->CanLevelUp()) {
    _priceButton->ShowAsNormal();
  } else {
    _priceButton->ShowAsMaxReached();
  }
  _priceButton->Refresh();
}

// Each click of a held button buys one level; the new price then decides
// whether the hold goes on.
void SellingPointUpgradeDisplayer::OnUpgradeClicked() {
  if (!_model || _market.money < _model->GetLevelUpPrice()) return;
  _market.LevelUpGenerator(_model->id, false);
  ShowInternal(*_model);
  if (OnUpgradedAction) OnUpgradedAction();
}

void SellingPointUpgradeDisplayer::OnReleased() {
  engine::Log::Info("#Input# Released upgrade button. Refreshing visuals.");
}

}  // namespace ui
