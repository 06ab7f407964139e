#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"
#include "ui/ResearchRow.h"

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
class UiObject;
}  // namespace engine::ui

namespace ui {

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

  // The row's height with the lot open, and before.
  float _unlockedlSize = 0.0f;
  float _lockedSize = 0.0f;

  ButtonPriceReactive& priceButton() const { return _research.priceButton(); }

 private:
  void ShowLocked(agents::ParkingVisualModel& parking);
  void ShowUnlocked(agents::ParkingVisualModel& parking);
  void SetHeight(float height);

  economy::MarketView& _market;
  SpriteLookup _hasSprite;
  ResearchRow _research;
  agents::ParkingVisualModel* _model = nullptr;
  std::optional<engine::Signal<>::Id> _clickListener;
};

}  // namespace ui
