#pragma once

#include <functional>

namespace engine::ui {
class UiObject;
}
namespace economy {
class GeneratorModel;
class MarketView;
}  // namespace economy

namespace ui {

class ButtonPriceReactive;
class LayoutParts;
class MarketButton;
class TextLocalize;

// The shop's level-up: what the next level brings and its price, on a
// button the player may hold to buy level after level while the money
// lasts.
class SellingPointUpgradeDisplayer {
 public:
  static constexpr const char* kButtonName = "UpgradeProductButton";

  // The parts are found under `area`: Title, Description, Button.
  SellingPointUpgradeDisplayer(const LayoutParts& area, economy::MarketView& market);

  // Attaches the button's click; once, for the whole run.
  void Initialize();
  void SubscribeToEventsInternal() { Initialize(); }
  void ShowInternal(economy::GeneratorModel& shop);
  void Refresh();

  // After each level bought.
  std::function<void()> OnUpgradedAction;

  ButtonPriceReactive& priceButton() const { return *_priceButton; }
  MarketButton& button() const { return *_button; }

 private:
  void OnUpgradeClicked();
  void OnReleased();

  economy::MarketView& _market;
  TextLocalize* _titleLabel = nullptr;
  TextLocalize* _descriptionLabel = nullptr;
  MarketButton* _button = nullptr;
  ButtonPriceReactive* _priceButton = nullptr;
  economy::GeneratorModel* _model = nullptr;
  bool _initialized = false;
};

}  // namespace ui
