#pragma once

#include <string_view>

namespace ui {

class ButtonPriceReactive;
class LayoutParts;
class MarketButton;

// A buy button and its price, both on one object of a layout: the
// MarketButton the player presses and the ButtonPriceReactive that holds it
// off while the balance is short.
class PriceButton {
 public:
  // Throws core::ContentError when the object at `path` lacks either.
  PriceButton(const LayoutParts& parts, std::string_view path);

  ButtonPriceReactive& price() const { return *_price; }
  MarketButton& button() const { return *_button; }

  // The price of the next step, or the maximum look once there is none.
  void Show(double price, bool maxReached) const;

 private:
  ButtonPriceReactive* _price;
  MarketButton* _button;
};

}  // namespace ui
