#pragma once

#include <functional>

namespace economy {
class GeneratorModel;
class MarketView;
}  // namespace economy
namespace engine::ui {
class UiImage;
}

namespace ui {

class ButtonPriceReactive;
class LayoutParts;
class MarketButton;

// Hiring one more employee for the shop: the clerk's picture and the
// price of the next hire, or the maximum once every stand is staffed.
class SellingPointHireEmployeesDisplayer {
 public:
  // The parts are found under `area`: Tile/Icon, Button.
  SellingPointHireEmployeesDisplayer(const LayoutParts& area, economy::MarketView& market);

  // Attaches the button's click; once, for the whole run.
  void Initialize();
  void SubscribeToEventsInternal() { Initialize(); }
  void ShowInternal(economy::GeneratorModel& shop);
  void Refresh();

  // After each hire.
  std::function<void()> OnPersonalHiredAction;

  ButtonPriceReactive& priceButton() const { return *_priceButton; }
  MarketButton& button() const { return *_button; }
  const engine::ui::UiImage& icon() const { return *_icon; }

 private:
  void OnHireClicked();

  economy::MarketView& _market;
  engine::ui::UiImage* _icon = nullptr;
  MarketButton* _button = nullptr;
  ButtonPriceReactive* _priceButton = nullptr;
  economy::GeneratorModel* _model = nullptr;
  bool _initialized = false;
};

}  // namespace ui
