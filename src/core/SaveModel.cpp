/*
 * Builds the save of a new game from the catalogue and checks a save's values against the
 * catalogue's limits. The check stops at the first bad value and returns a message naming it; no
 * message means that all checked values are in range. Top-level members come first, then the zones
 * in their stored order.
 */
#include "core/SaveModel.h"

#include <algorithm>

#include "core/ZoneId.h"

namespace core {
namespace {

// Both limits are allowed values: level 7 with limits 0 and 6 gives "zones.FRUIT.level is 7; it
// must be 0 to 6".
std::optional<std::string> OutOfRange(const std::string& member, int64_t value, int64_t lowest, int64_t highest) {
  if (value >= lowest && value <= highest) return std::nullopt;
  return member + " is " + std::to_string(value) + "; it must be " + std::to_string(lowest) + " to " +
         std::to_string(highest);
}

std::optional<std::string> ZoneValueOutOfRange(const std::string& key, const GeneratorSaveModel& zone,
                                               const GeneratorStaticModel& record) {
  const std::string where = "zones." + key + ".";
  // Four bonus entries allow indexes 0 to 3. The cast to int comes before the subtraction, so an
  // empty list gives -1, raised to 0, and not a huge unsigned number.
  const int lastProduct = std::max(0, static_cast<int>(record.bonusAtLevel.size()) - 1);
  // The larger of the two limits applies, so a price list longer than `maxEmployees` raises the
  // maximum.
  const int mostEmployees = std::max(record.maxEmployees, static_cast<int>(record.employeePrice.size()));
  if (auto problem = OutOfRange(where + "level", zone.level, 0, record.max_level)) return problem;
  if (auto problem = OutOfRange(where + "researchLevel", zone.researchLevel, 0, record.researchMaxLevel())) {
    return problem;
  }
  // The lot reads only its levels; whatever else a save holds for it is
  // written back as it was and cannot harm the market.
  if (key == ZoneId::kParking) return std::nullopt;
  if (auto problem = OutOfRange(where + "productIndex", zone.productIndex, 0, lastProduct)) return problem;
  return OutOfRange(where + "employeesBought", zone.employeesBought, 0, mostEmployees);
}

}  // namespace

SaveModel SaveModel::CreateInitialModel(const DataJsonSystem::Catalogue& catalogue) {
  SaveModel model;
  model.money = kNewGameMoney;
  model.gems = kNewGameGems;
  for (const auto& [zoneId, record] : catalogue) {
    GeneratorSaveModel zone;
    zone.id = zoneId;
    zone.templateId = zoneId;
    model.zones.Set(zoneId, std::move(zone));
  }
  for (const char* builtAtStart : {"FRUIT", "CHECKOUT1", "PARKING"}) {
    // A catalogue without one of these zones simply starts without it.
    if (GeneratorSaveModel* zone = model.zones.Find(builtAtStart)) zone->level = 1;
  }
  model.shopsBuilded = 1;
  return model;
}

std::optional<std::string> SaveModel::FindValueOutOfRange(const DataJsonSystem::Catalogue& catalogue) const {
  int shops = 0;
  // Eight shops allow an evolution of 0 to 7; with no shops only 0 passes.
  for (const auto& [zoneId, record] : catalogue) shops += record.is_shop ? 1 : 0;
  // The index of the last shop built, in building order.
  if (auto problem = OutOfRange("evolution", evolution, 0, std::max(0, shops - 1))) return problem;
  if (auto problem = OutOfRange("timestamp", timestamp, 0, INT64_MAX)) return problem;
  if (auto problem = OutOfRange("finishVideoPowerUpTimestamp", finishVideoPowerUpTimestamp, 0, INT64_MAX)) {
    return problem;
  }
  // Written as a negated range so that NaN, which fails every comparison, is refused as well. It
  // also catches negative money, since no pending amount can then fit.
  if (!(moneyPending >= 0 && moneyPending <= money)) {
    return "moneyPending is " + std::to_string(moneyPending) + "; it must be 0 or more and at most money";
  }
  if (auto problem = OutOfRange("moneyPendingMultiplier", moneyPendingMultiplier, 1, 3)) return problem;
  for (const auto& [key, zone] : zones) {
    const GeneratorStaticModel* record = catalogue.Find(key);
    if (!record) continue;
    if (auto problem = ZoneValueOutOfRange(key, zone, *record)) return problem;
  }
  return std::nullopt;
}

}  // namespace core
