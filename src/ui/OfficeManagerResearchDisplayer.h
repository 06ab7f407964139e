#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Signal.h"

namespace engine {
class CultureInfo;
class Localization;
}  // namespace engine
namespace engine::ui {
class UiCanvasGroup;
class UiImage;
class UiObject;
class UiText;
}  // namespace engine::ui
namespace economy {
class GeneratorModel;
class MarketView;
}  // namespace economy

namespace ui {

class Atlas;
class ButtonPriceReactive;
class LayoutParts;
class MarketButton;
class MarketSlider;
class TextLocalize;

// The research row of one shop: its level, what it does, its progress and
// bonus, and the button that buys the next level. An unbuilt shop shows the
// research with its price but cannot buy it.
class OfficeManagerResearchDisplayer {
 public:
  // The row's parts are found under `row` (see menu_selling_point.json):
  // Level/Value, Title, Description, Tile/Icon, ButtonArea/Button,
  // Progress, BonusIcon, BonusValue.
  OfficeManagerResearchDisplayer(const LayoutParts& row, economy::MarketView& market,
                                 const engine::Localization& localization, const engine::CultureInfo& culture,
                                 const Atlas& atlas);
  virtual ~OfficeManagerResearchDisplayer() = default;

  // Attaches the upgrade button's click; once, for the whole run.
  void Initialize();
  // Fills the row from the shop; no shop hides the row.
  void ShowInternal(economy::GeneratorModel* shop);
  // The price button follows the money (built shops only).
  void Refresh();

  virtual void OnUpgradeButtonClicked();

  engine::Signal<> OnPurchased;

  std::string _bonusFormatKey = "GENERIC_BONUS_FORMAT";
  float _unlockedlSize = 330.0f;
  float _lockedSize = 250.0f;
  glm::vec4 _titleUnlockedColor{0.18f, 0.204f, 0.251f, 1.0f};
  glm::vec4 _titleLockedColor{0.42f, 0.459f, 0.522f, 1.0f};
  glm::vec4 _descriptionUnlockedColor{0.42f, 0.459f, 0.522f, 1.0f};
  glm::vec4 _descriptionLockedColor{0.604f, 0.639f, 0.69f, 1.0f};

  economy::GeneratorModel* model() const { return _model; }
  ButtonPriceReactive& priceButton() const { return *_priceLabel; }
  MarketButton& upgradeButton() const { return *_upgradeButton; }

 private:
  void ShowLocked(economy::GeneratorModel& shop);
  void ShowBuilt(economy::GeneratorModel& shop);
  void SetPreferredHeight(float height);
  void SetColors(bool unlocked);
  bool IsBuilt() const;

  economy::MarketView& _market;
  const engine::Localization& _localization;
  const engine::CultureInfo& _culture;
  const Atlas& _atlas;

  engine::ui::UiObject& _row;
  engine::ui::UiObject* _levelArea = nullptr;
  engine::ui::UiText* _levelLabel = nullptr;
  TextLocalize* _titleLabel = nullptr;
  engine::ui::UiText* _titleText = nullptr;
  TextLocalize* _descriptionLabel = nullptr;
  engine::ui::UiText* _descriptionText = nullptr;
  engine::ui::UiImage* _icon = nullptr;
  MarketButton* _upgradeButton = nullptr;
  // Holds the button off for an unbuilt shop, whatever the money says.
  engine::ui::UiCanvasGroup* _buttonArea = nullptr;
  ButtonPriceReactive* _priceLabel = nullptr;
  MarketSlider* _progressSlider = nullptr;
  engine::ui::UiImage* _bonusIcon = nullptr;
  engine::ui::UiText* _bonusValue = nullptr;
  economy::GeneratorModel* _model = nullptr;
  bool _initialized = false;
};

}  // namespace ui
