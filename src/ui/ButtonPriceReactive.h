#pragma once

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"
#include "ui/WidgetServices.h"

namespace engine::ui {
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class MarketButton;

// A price on a market button that the button can only be pressed for when
// the player can pay it: the label shows the price, and every frame the
// button is made interactable exactly when the balance (money, or gems for
// a premium price) is at least the price. In maximum mode the "max" area
// replaces the normal one and the button stays off whatever the balance.
class ButtonPriceReactive : public engine::ui::UiComponent {
 public:
  enum class Currency { Normal = 0, Premium = 1 };

  explicit ButtonPriceReactive(WidgetServices services) : _services(std::move(services)) {}

  engine::ui::UiText* _textPrice = nullptr;
  MarketButton* button = nullptr;
  engine::ui::UiObject* _normalArea = nullptr;
  engine::ui::UiObject* _maxArea = nullptr;
  Currency _currency = Currency::Normal;
  // For purchases the market makes only with more money than the price
  // (hiring, enlarging the lot): at exactly the price the button stays off
  // rather than take a tap that buys nothing.
  bool _needsMoreThanPrice = false;
  // The price stays readable on the grey of a button the player cannot
  // pay for: dark, without the rim it wears on green.
  glm::vec4 _unaffordableTextColor{0.18f, 0.204f, 0.251f, 1.0f};

  // Takes the label's colour and rim as its affordable look.
  void RememberLabelLook();

  // Stores the price, writes the label and refreshes the state.
  void requiredPrice(double price);
  double price() const { return _price; }
  bool isMaxMode() const { return _isMaxMode; }
  // The last affordability result.
  bool interactable() const { return _interactable; }

  void Refresh();
  void ShowAsMaxReached();
  void ShowAsNormal();

  void Update(float deltaTime) override;

 private:
  double Balance() const;
  void ShowLabelLook();

  glm::vec4 _labelColor{1.0f};
  float _labelOutline = 0.0f;

  const WidgetServices _services;
  double _price = 0.0;
  bool _isMaxMode = false;
  bool _interactable = false;
};

}  // namespace ui
