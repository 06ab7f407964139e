/*
 * Ties a market button to the player's balance: setting a price writes the label, and Refresh
 * compares the balance with it, switches the button and repaints the label. Update repeats
 * Refresh, so a direct change to the button's state or the label's colour lasts only until the
 * next one.
 */
#include "ui/ButtonPriceReactive.h"

#include <cmath>
#include <string>

#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "ui/MarketButton.h"

namespace ui {

void ButtonPriceReactive::requiredPrice(double price) {
  _price = price;
  const bool premium = _currency == Currency::Premium;
  if (_textPrice) {
    _textPrice->text = _services.priceText ? _services.priceText(price, premium)
                                           : std::to_string(static_cast<long long>(std::llround(price)));
  }
  Refresh();
}

double ButtonPriceReactive::Balance() const {
  const auto& source = _currency == Currency::Premium ? _services.gems : _services.money;
  return source ? source() : 0.0;
}

// Call it before the first Refresh, which may already paint the unaffordable look that would then
// be remembered as the normal one.
void ButtonPriceReactive::RememberLabelLook() {
  if (!_textPrice) return;
  _labelColor = _textPrice->color;
  _labelOutline = _textPrice->outlineWidth;
}

void ButtonPriceReactive::ShowLabelLook() {
  if (!_textPrice) return;
  _textPrice->color = _interactable ? _labelColor : _unaffordableTextColor;
  _textPrice->outlineWidth = _interactable ? _labelOutline : 0.0f;
}

void ButtonPriceReactive::Refresh() {
  const double balance = Balance();
  // With 100 in hand and a price of 100 the button is on, but off when _needsMoreThanPrice is set.
  _interactable = !_isMaxMode && (_needsMoreThanPrice ? balance > _price : balance >= _price);
  if (button) button->SetInteractable(_interactable);
  ShowLabelLook();
}

void ButtonPriceReactive::ShowAsMaxReached() {
  _isMaxMode = true;
  if (_maxArea) _maxArea->SetActive(true);
  if (_normalArea) _normalArea->SetActive(false);
  _interactable = false;
  if (button) button->SetInteractable(false);
}

void ButtonPriceReactive::ShowAsNormal() {
  _isMaxMode = false;
  if (_maxArea) _maxArea->SetActive(false);
  if (_normalArea) _normalArea->SetActive(true);
  Refresh();
}

// The money changes every frame a customer pays: the button follows it.
void ButtonPriceReactive::Update(float) { Refresh(); }

}  // namespace ui
