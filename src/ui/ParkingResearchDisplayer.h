#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"

namespace agents {
class ParkingVisualModel;
}
namespace economy {
class MarketView;
}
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
class MarketButton;
class MarketSlider;
class TextLocalize;

// The parking research row: the attendants' level, bonus and progress, and
// the button that buys the next level. A lot not opened yet shows what is
// missing and a button that takes no presses.
class ParkingResearchDisplayer : public engine::ui::UiComponent {
 public:
  // Whether the sprite atlas has a sprite of this name.
  using SpriteLookup = std::function<bool(const std::string& sprite)>;

  // The parts of the block, found by name under `block`; throws
  // core::ContentError when one is missing. Without `hasSprite` every
  // sprite counts as present.
  ParkingResearchDisplayer(engine::ui::UiObject& block, economy::MarketView& market,
                           const engine::Localization& localization, const engine::CultureInfo& culture,
                           SpriteLookup hasSprite = {});

  // The click handler, attached at most once however often the menu opens.
  void SubscribeToEventsInternal();
  void UnSubscribeToEventsInternal();
  bool IsSubscribed() const { return _clickListener.has_value(); }

  // Null hides the row.
  void ShowInternal(agents::ParkingVisualModel* parking);
  void Refresh();
  virtual void OnUpgradeButtonClicked();

  engine::Signal<> OnPurchased;

  std::string _bonusFormatKey = "GENERIC_BONUS_FORMAT";
  // The row's height with the lot open, and before.
  float _unlockedlSize = 0.0f;
  float _lockedSize = 0.0f;
  glm::vec4 _titleUnlockedColor{0.18f, 0.204f, 0.251f, 1.0f};
  glm::vec4 _titleLockedColor{0.42f, 0.459f, 0.522f, 1.0f};
  glm::vec4 _descriptionUnlockedColor{0.42f, 0.459f, 0.522f, 1.0f};
  glm::vec4 _descriptionLockedColor{0.722f, 0.753f, 0.8f, 1.0f};

  ButtonPriceReactive& priceButton() const { return *_priceLabel; }

 private:
  void ShowLocked(agents::ParkingVisualModel& parking);
  void ShowUnlocked(agents::ParkingVisualModel& parking);
  void SetHeight(float height);
  void SetColors(bool unlocked);

  economy::MarketView& _market;
  const engine::Localization& _localization;
  const engine::CultureInfo& _culture;
  SpriteLookup _hasSprite;
  engine::ui::UiObject* _levelArea = nullptr;
  engine::ui::UiText* _levelLabel = nullptr;
  TextLocalize* _titleLabel = nullptr;
  TextLocalize* _descriptionLabel = nullptr;
  engine::ui::UiText* _titleText = nullptr;
  engine::ui::UiText* _descriptionText = nullptr;
  engine::ui::UiImage* _icon = nullptr;
  MarketButton* _upgradeButton = nullptr;
  ButtonPriceReactive* _priceLabel = nullptr;
  // Holds the button: off while the lot is not open, whatever the balance.
  engine::ui::UiCanvasGroup* _buttonArea = nullptr;
  MarketSlider* _progressSlider = nullptr;
  engine::ui::UiImage* _bonusIcon = nullptr;
  engine::ui::UiText* _bonusValue = nullptr;
  agents::ParkingVisualModel* _model = nullptr;
  std::optional<engine::Signal<>::Id> _clickListener;
};

}  // namespace ui
