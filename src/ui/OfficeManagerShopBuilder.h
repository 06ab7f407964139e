#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"

namespace economy {
class GeneratorModel;
class MarketView;
}  // namespace economy
namespace engine::ui {
class UiCanvasGroup;
class UiImage;
class UiObject;
class UiPanel;
class UiText;
}  // namespace engine::ui

namespace ui {

class ButtonPriceReactive;
class MarketButton;
class TextLocalize;

// One row of the office's building list, the component on the row's
// object: the shop's icon, name and description and its build button. A
// built shop shows as built, the next one to build shows its price, and
// every later one is locked and says what it waits for. The next one stands
// out by a green rim; a locked one shows a padlock in place of the coin on
// its greyed button. Its parts are the row's children "Icon", "Title",
// "Description" (localised labels) and "Build" (a price button with the
// "Normal/Coin" and "Normal/Padlock" pictures), which is named "Build" +
// shop id + "Button" once shown.
class OfficeManagerShopBuilder : public engine::ui::UiComponent {
 public:
  explicit OfficeManagerShopBuilder(economy::MarketView& market, std::string shop)
      : Shop(std::move(shop)), _marketSystem(market) {}

  // The id of the shop this row stands for.
  std::string Shop;

  glm::vec4 _titleUnlockedColor{0.18f, 0.204f, 0.251f, 1.0f};
  glm::vec4 _titleLockedColor{0.6f, 0.64f, 0.69f, 1.0f};
  glm::vec4 _descriptionUnlockedColor{0.42f, 0.459f, 0.522f, 1.0f};
  glm::vec4 _descriptionLockedColor{0.65f, 0.68f, 0.73f, 1.0f};
  glm::vec4 _nextRimColor{0.212f, 0.769f, 0.42f, 1.0f};
  float _nextRimWidth = 6.0f;

  // Raised after the row built its shop.
  engine::Signal<> OnBuildShopClicked;

  // Looks the shop up and shows it; the first time also names the build
  // button and attaches its click.
  void Show(const std::string& shopId);
  void Refresh();
  // The build button would take a press now.
  bool CanPurchase() const;
  // This row's shop is the next one to build, and its rim says so.
  bool IsHighlighted() const { return _highlighted; }

  economy::GeneratorModel* shopModel = nullptr;
  MarketButton* buildButton() const { return _buildButton; }
  ButtonPriceReactive* priceButton() const { return _priceButton; }

 private:
  enum class Look { Built, Unlocked, Locked };

  // Throws core::ContentError naming the layout file, the row's part and what
  // it lacks.
  void BindParts();
  Look CurrentLook() const;
  void ShowLook(Look look);
  void SetColors(bool unlocked);
  void SetHighlighted(bool highlighted);
  void OnBuildClicked();

  economy::MarketView& _marketSystem;
  TextLocalize* _titleLabel = nullptr;
  TextLocalize* _descriptionLabel = nullptr;
  engine::ui::UiText* _titleText = nullptr;
  engine::ui::UiText* _descriptionText = nullptr;
  engine::ui::UiImage* _icon = nullptr;
  engine::ui::UiObject* _coin = nullptr;
  engine::ui::UiObject* _padlock = nullptr;
  engine::ui::UiPanel* _rowPanel = nullptr;
  float _rimWidth = 0.0f;
  glm::vec4 _rimColor{0.0f};
  bool _highlighted = false;
  MarketButton* _buildButton = nullptr;
  ButtonPriceReactive* _priceButton = nullptr;
  engine::ui::UiCanvasGroup* _rowGroup = nullptr;
  bool _isSubscribedToEvents = false;
  std::optional<engine::Signal<>::Id> _clickListener;
};

}  // namespace ui
