/*
 * Offers the next employee of the shown shop: ShowInternal sets the shop, its price and icon,
 * Refresh chooses between the buy look and the maximum look, and a click asks the market to hire.
 * Initialize has to run for clicks to arrive, and until a shop has been shown both Refresh and a
 * click do nothing.
 */
#include "ui/SellingPointHireEmployeesDisplayer.h"

#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/AsciiCase.h"
#include "engine/ui/UiImage.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"

namespace ui {

SellingPointHireEmployeesDisplayer::SellingPointHireEmployeesDisplayer(const LayoutParts& area,
                                                                       economy::MarketView& market)
    : _market(market) {
  _icon = &area.Get<engine::ui::UiImage>("Tile/Icon", "an \"image\"");
  _button = &area.Get<MarketButton>("Button", "a \"marketButton\"");
  _priceButton = &area.Get<ButtonPriceReactive>("Button", "a \"priceButton\"");
  _priceButton->_needsMoreThanPrice = true;
}

void SellingPointHireEmployeesDisplayer::Initialize() {
  // A second call would otherwise subscribe again and try to hire twice per click.
  if (_initialized) return;
  _initialized = true;
  _button->onClick.Subscribe([this] { OnHireClicked(); });
}

void SellingPointHireEmployeesDisplayer::ShowInternal(economy::GeneratorModel& shop) {
  _model = &shop;
  _priceButton->requiredPrice(shop.GetCostNextEmployee());
  // A name key of BAKERY gives icon_add_bakery_clerk.
  _icon->sprite = "icon_add_" + engine::AsciiCase::Lower(shop.NameKey()) + "_clerk";
}

void SellingPointHireEmployeesDisplayer::Refresh() {
  if (!_model) return;
  if (_model->CanBuyEmployees()) {
    _priceButton->ShowAsNormal();
  } else {
    _priceButton->ShowAsMaxReached();
  }
  _priceButton->Refresh();
}

// The market tests the money and charges it.
void SellingPointHireEmployeesDisplayer::OnHireClicked() {
  if (!_model) return;
  _market.BuyEmployeeToGenerator(_model->id);
  // Reads the cost again, since the price shown was for the employee just asked for; the callback
  // comes last so that it finds the new price in place.
  ShowInternal(*_model);
  if (OnPersonalHiredAction) OnPersonalHiredAction();
}

}  // namespace ui
