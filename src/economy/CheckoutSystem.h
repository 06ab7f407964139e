#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DataJsonSystem.h"
#include "core/InsertionOrderedMap.h"
#include "core/ZoneId.h"

namespace economy {

class CheckoutModel;
class GeneratorModel;

// The checkout lanes: lane n ("CHECKOUT" + n) at index n - 1, opened or not.
// Picks the lane a newcomer joins and answers the checkouts menu.
class CheckoutSystem {
 public:
  using Shops = core::InsertionOrderedMap<GeneratorModel*>;

  // The catalogue and the market's shops the lane requirements are read from.
  void Bind(const core::DataJsonSystem::Catalogue* catalogue, const Shops* shops);

  // The lane a newcomer should join; -1 when every lane is full.
  int GetCheckoutIndex() const;
  bool IsCheckoutQueueFull() const;
  // Lanes the market may have now: "CHECKOUT" + n for n = 1 … maxCashiers up
  // to the first missing record, counting those whose shop is built.
  int GetCurrentMaxCashiers() const;
  int GetCurrentCountCashiers() const;
  // The first lane record whose required shop is not built yet, or null.
  const core::GeneratorStaticModel* GetFirstRequerimentForNextCheckout() const;

  // The lane number of "CHECKOUT" + n (1 … maxCashiers), or none.
  static std::optional<int> LaneNumber(const std::string& zoneId);
  static std::string LaneId(int number) { return core::ZoneId::LaneId(number); }

  std::vector<CheckoutModel*> checkOutList;

 private:
  bool IsShopBuilt(const std::string& shopId) const;
  const core::GeneratorStaticModel* LaneRecord(int number) const;

  const core::DataJsonSystem::Catalogue* _catalogue = nullptr;
  const Shops* _shops = nullptr;
};

}  // namespace economy
