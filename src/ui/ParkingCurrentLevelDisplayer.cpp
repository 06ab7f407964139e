/*
 * Writes one parking lot's state into labels, an icon and a bar found once at construction.
 * ShowInternal remembers the lot and fills everything; Refresh fetches the market's present lot
 * and goes through ShowInternal again, so the remembered pointer is renewed before each use. The
 * occupancy text is worked out by a static function that needs no lot or labels.
 */
#include "ui/ParkingCurrentLevelDisplayer.h"

#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "engine/AsciiCase.h"
#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/TextFormat.h"
#include "ui/LayoutParts.h"
#include "ui/TextLocalize.h"

namespace ui {

ParkingCurrentLevelDisplayer::ParkingCurrentLevelDisplayer(engine::ui::UiObject& block, economy::MarketView& market,
                                                           const engine::Localization& localization,
                                                           const engine::CultureInfo& culture)
    : _market(market), _localization(localization), _culture(culture) {
  // Get and Object throw for a missing part, so once construction succeeds the pointers are used
  // without null checks.
  const LayoutParts parts(block, "parking menu");
  _titleLabel = &parts.Get<TextLocalize>("Title", "a \"localize\" key");
  _descriptionLabel = &parts.Get<TextLocalize>("Description", "a \"localize\" key");
  _levelLabel = &parts.Get<engine::ui::UiText>("Stats/Level/Value", "a \"text\"");
  _slotsLabel = &parts.Get<engine::ui::UiText>("Stats/Slots/Value", "a \"text\"");
  _productionLabel = &parts.Get<engine::ui::UiText>("Stats/Production/Value", "a \"text\"");
  _occupancyLabel = &parts.Get<engine::ui::UiText>("Occupancy/Value", "a \"text\"");
  _productIcon = &parts.Get<engine::ui::UiImage>("Tile/Icon", "an \"image\"");
  _occupancyFill = &parts.Object("Occupancy/Bar/Fill");
}

void ParkingCurrentLevelDisplayer::ShowInternal(agents::ParkingVisualModel& parking) {
  // Has to come before WriteProductionAndOccupancy, which reads the lot through this pointer
  // unchecked.
  _parking = &parking;
  // The upper-case id is the stem of both text keys: an id "lot" gives "LOT" for the title and
  // "LOT_DESCRIPTION" for the description.
  const std::string zone = engine::AsciiCase::Upper(parking.id);
  _titleLabel->SetKey(zone, "SHOPS");
  _descriptionLabel->SetKey(zone + "_DESCRIPTION", "SHOPS");
  _levelLabel->text = std::to_string(parking.level);
  WriteProductionAndOccupancy();
  _productIcon->sprite = parking.IconName();
  _slotsLabel->text = std::to_string(parking.GetTotalParkingSlots());
}

// The market's lot is read first: an upgrade replaces the lot's object,
// and the one shown before may be gone.
void ParkingCurrentLevelDisplayer::Refresh() {
  // With no lot, or one of another type, the cast gives null and the block keeps what it last
  // showed.
  if (auto* current = dynamic_cast<agents::ParkingVisualModel*>(_market._parkingVisualModel)) ShowInternal(*current);
}

// The "Cars" figure is the cars a minute the lot lets in, which its
// research raises; the slot count has a figure of its own beside it.
void ParkingCurrentLevelDisplayer::WriteProductionAndOccupancy() {
  const int total = _parking->GetTotalParkingSlots();
  // The number is formatted first, with at most one decimal (12.0 becomes "12"), and then placed
  // in the translated per-minute pattern.
  _productionLabel->text = format::TextFormat::Format(_localization.GetText("CM_PER_MIN", "COMMON"), _culture,
                                                      _culture.Format(_parking->CarsPerMinute(), "##0.#"));
  _occupancyLabel->text = OccupancyText(_parking->GetAvailableSlots(), total, _culture);
  // The right anchor is a fraction of the parent's width, so the bar stretches with its frame and
  // needs no pixel size.
  _occupancyFill->rect.anchorMax.x = _parking->OccupancyRate();
}

std::string ParkingCurrentLevelDisplayer::OccupancyText(int availableSlots, int totalSlots,
                                                        const engine::CultureInfo& culture) {
  // The casts keep the division from truncating: 3 free slots of 4 give 1 - 0.75 = 0.25, where
  // whole numbers would give 1 - 0 and read as full. The test on the total avoids dividing by
  // zero.
  const double occupied =
      totalSlots > 0 ? 1.0 - static_cast<double>(availableSlots) / static_cast<double>(totalSlots) : 0.0;
  return culture.Format(occupied, "P0");  // the culture's percent sign and spacing ("25 %" in German)
}

}  // namespace ui
