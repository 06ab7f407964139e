/*
 * Looks up both parts of a buy button at one layout path, then shows a price by storing the amount
 * first, even at the maximum, and choosing the look after.
 */
#include "ui/PriceButton.h"

#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"

namespace ui {

PriceButton::PriceButton(const LayoutParts& parts, std::string_view path)
    : _price(&parts.Get<ButtonPriceReactive>(path, "a \"priceButton\"")),
      _button(&parts.Get<MarketButton>(path, "a \"marketButton\"")) {}

void PriceButton::Show(double price, bool maxReached) const {
  _price->requiredPrice(price);
  if (maxReached) {
    _price->ShowAsMaxReached();
  } else {
    _price->ShowAsNormal();
  }
}

}  // namespace ui
