#pragma once

#include <string>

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
class UiImage;
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class TextLocalize;

// The parking lot as it stands: its name and description, level, number
// of slots, the cars it takes per minute and how full it is. It follows the
// market's lot every frame, since an upgrade replaces the lot's object.
class ParkingCurrentLevelDisplayer : public engine::ui::UiComponent {
 public:
  // The parts of the block, found by name under `block`; throws
  // core::ContentError when one is missing.
  ParkingCurrentLevelDisplayer(engine::ui::UiObject& block, economy::MarketView& market,
                               const engine::Localization& localization, const engine::CultureInfo& culture);

  void ShowInternal(agents::ParkingVisualModel& parking);
  // Every frame: everything again, from the market's current lot.
  void Refresh();

  // "60%" for 4 free slots of 10; a lot without slots reads as empty.
  static std::string OccupancyText(int availableSlots, int totalSlots, const engine::CultureInfo& culture);

 private:
  void WriteProductionAndOccupancy();

  economy::MarketView& _market;
  const engine::Localization& _localization;
  const engine::CultureInfo& _culture;
  TextLocalize* _titleLabel = nullptr;
  TextLocalize* _descriptionLabel = nullptr;
  engine::ui::UiText* _levelLabel = nullptr;
  engine::ui::UiText* _slotsLabel = nullptr;
  engine::ui::UiText* _productionLabel = nullptr;
  engine::ui::UiText* _occupancyLabel = nullptr;
  engine::ui::UiImage* _productIcon = nullptr;
  // The bar beside the percentage, filled to the share of slots in use.
  engine::ui::UiObject* _occupancyFill = nullptr;
  agents::ParkingVisualModel* _parking = nullptr;
};

}  // namespace ui
