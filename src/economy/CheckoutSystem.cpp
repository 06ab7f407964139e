/*
 * Chooses the lane for a newcomer and works out how many lanes the market may have. Bind supplies
 * the catalogue and the shops; until then no lane record is found and no shop counts as built. The
 * queue questions read checkOutList alone, while the requirement questions go through LaneRecord
 * and IsShopBuilt.
 */
#include "economy/CheckoutSystem.h"

#include <algorithm>

#include "core/MarketConfigurationStaticModel.h"
#include "core/ZoneId.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"
#include "engine/Log.h"

namespace economy {
namespace {

constexpr const char* kNoRequirement = "none";

int QueueLength(const CheckoutModel* lane) { return static_cast<int>(lane->_queue.size()); }

}  // namespace

void CheckoutSystem::Bind(const core::DataJsonSystem::Catalogue* catalogue, const Shops* shops) {
  _catalogue = catalogue;
  _shops = shops;
}

std::optional<int> CheckoutSystem::LaneNumber(const std::string& zoneId) { return core::ZoneId::LaneNumber(zoneId); }

bool CheckoutSystem::IsCheckoutQueueFull() const {
  return std::all_of(checkOutList.begin(), checkOutList.end(),
                     [](const CheckoutModel* lane) { return QueueLength(lane) >= lane->MaxQueue; });
}

// Ties go to the lower lane; the scan stops at the first unopened lane.
int CheckoutSystem::GetCheckoutIndex() const {
  // An empty list also counts as full, so checkOutList[0] below is read only when it exists.
  if (IsCheckoutQueueFull()) {
    engine::Log::Info("FULL CHECKOUT");
    return -1;
  }
  int result = 0;
  int best = QueueLength(checkOutList[0]);
  for (size_t i = 1; i < checkOutList.size(); ++i) {
    if (checkOutList[i]->level == 0) break;
    // Strictly shorter: lengths 2, 1, 1 give index 1.
    if (QueueLength(checkOutList[i]) < best) {
      result = static_cast<int>(i);
      best = QueueLength(checkOutList[i]);
    }
  }
  return result;
}

const core::GeneratorStaticModel* CheckoutSystem::LaneRecord(int number) const {
  if (!_catalogue) return nullptr;
  const core::GeneratorStaticModel* record = _catalogue->Find(LaneId(number));
  // A record with an empty id is treated as absent.
  return record && !record->id.empty() ? record : nullptr;
}

bool CheckoutSystem::IsShopBuilt(const std::string& shopId) const {
  if (!_shops) return false;
  GeneratorModel* const* shop = _shops->Find(shopId);
  // Find yields a pointer to the stored pointer, and both may be null.
  return shop && *shop && (*shop)->level > 0;
}

int CheckoutSystem::GetCurrentMaxCashiers() const {
  int count = 0;
  for (int n = 1; n <= core::MarketConfigurationStaticModel::maxCashiers; ++n) {
    const core::GeneratorStaticModel* record = LaneRecord(n);
    if (!record) break;
    // If lane 1 needs nothing, lane 2's shop is built, lane 3's is not and lane 4 has no record,
    // the count is 2.
    if (record->requirement == kNoRequirement || IsShopBuilt(record->requirement)) ++count;
  }
  return count;
}

int CheckoutSystem::GetCurrentCountCashiers() const {
  return static_cast<int>(std::count_if(checkOutList.begin(), checkOutList.end(),
                                        [](const CheckoutModel* lane) { return lane->level > 0; }));
}

const core::GeneratorStaticModel* CheckoutSystem::GetFirstRequerimentForNextCheckout() const {
  for (int n = 1; n <= core::MarketConfigurationStaticModel::maxCashiers; ++n) {
    const core::GeneratorStaticModel* record = LaneRecord(n);
    // Unlike the count above, a missing record does not end this search.
    if (!record || record->requirement == kNoRequirement) continue;
    // IsShopBuilt is also false for an unknown id, so without this test a requirement naming no
    // shop would be returned.
    const bool namesAShop = _shops && _shops->Contains(record->requirement);
    if (namesAShop && !IsShopBuilt(record->requirement)) return record;
  }
  return nullptr;
}

}  // namespace economy
