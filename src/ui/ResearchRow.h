#pragma once

#include <glm/glm.hpp>
#include <string>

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

namespace ui {

class ButtonPriceReactive;
class LayoutParts;
class MarketButton;
class MarketSlider;
class TextLocalize;

// The parts of a research row that differ between layouts: where the level
// badge and the bonus sit, and how the localize parts are named in errors.
struct ResearchRowPaths {
  const char* levelArea;
  const char* levelValue;
  const char* bonusIcon;
  const char* bonusValue;
  const char* localizeWhat;
};

// What an open building's research shows, whatever kind of building it is.
struct ResearchRowLevel {
  std::string nameKey;
  std::string descriptionKey;
  std::string iconName;
  int level = 0;
  float progress = 0.0f;
  std::string bonusIconName;
  bool bonusIconKnown = true;
  float bonus = 0.0f;
  bool canLevelUp = false;
  double nextCost = 0.0;
};

// The research row's parts and how they look locked and open; the shop and
// the parking rows each bring their own model, height and click handling.
class ResearchRow {
 public:
  // The parts are found under `parts` (throws core::ContentError when one
  // is missing): Title, Description, Tile/Icon, ButtonArea/Button,
  // Progress and those of `paths`.
  ResearchRow(const LayoutParts& parts, const ResearchRowPaths& paths, const engine::Localization& localization,
              const engine::CultureInfo& culture);

  // A building not open yet: what is missing and the price, on a button
  // that takes no presses.
  void ShowLocked(const std::string& nameKey, const std::string& missingKey, const std::string& iconName, double cost);
  void ShowUnlocked(const ResearchRowLevel& research);

  std::string _bonusFormatKey = "GENERIC_BONUS_FORMAT";
  glm::vec4 _titleUnlockedColor{0.18f, 0.204f, 0.251f, 1.0f};
  glm::vec4 _titleLockedColor{0.42f, 0.459f, 0.522f, 1.0f};
  glm::vec4 _descriptionUnlockedColor{0.42f, 0.459f, 0.522f, 1.0f};
  glm::vec4 _descriptionLockedColor{0.604f, 0.639f, 0.69f, 1.0f};

  ButtonPriceReactive& priceButton() const { return *_priceLabel; }
  MarketButton& upgradeButton() const { return *_upgradeButton; }

 private:
  void SetColors(bool unlocked);

  const engine::Localization& _localization;
  const engine::CultureInfo& _culture;
  engine::ui::UiObject* _levelArea = nullptr;
  engine::ui::UiText* _levelLabel = nullptr;
  TextLocalize* _titleLabel = nullptr;
  engine::ui::UiText* _titleText = nullptr;
  TextLocalize* _descriptionLabel = nullptr;
  engine::ui::UiText* _descriptionText = nullptr;
  engine::ui::UiImage* _icon = nullptr;
  MarketButton* _upgradeButton = nullptr;
  // Holds the button off for a building not open yet, whatever the money says.
  engine::ui::UiCanvasGroup* _buttonArea = nullptr;
  ButtonPriceReactive* _priceLabel = nullptr;
  MarketSlider* _progressSlider = nullptr;
  engine::ui::UiImage* _bonusIcon = nullptr;
  engine::ui::UiText* _bonusValue = nullptr;
};

}  // namespace ui
