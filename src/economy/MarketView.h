#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "core/SaveModel.h"
#include "economy/CheckoutIncome.h"
#include "economy/CheckoutSystem.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace core {
class GeneratorStaticModel;
}

namespace engine {
class SceneObject;
}

namespace economy {

class CheckoutModel;
class GeneratorModel;
class MarketWorld;
class ParkingLot;

// The market's state and its builder: money, gems, the evolution stage,
// the saved state, the live shops, the checkout lanes and the parking lot.
// Builds the market's scene from the save at start-up and carries out every
// purchase: each tests the money first, does nothing when it is short, and
// saves the game at once when it is made.
class MarketView : public engine::Component {
 public:
  static constexpr const char* kParkingId = "PARKING";
  static constexpr const char* kDecorationTemplate = "MarketView";

  MarketView();
  ~MarketView() override;

  // The agents' side of the market, which brings the lot and the building
  // to life. Set before Init.
  void SetWorld(MarketWorld* world) { _world = world; }
  // Loads the save (or starts a new game) and builds the market.
  void Init();
  // True once Init has loaded the state: saving before that would write an
  // empty market over the player's save.
  bool IsLoaded() const { return _loaded; }

  void BuildDecoration();
  void BuildVisuals();
  void BuildMarketVisual();

  engine::Transform* GetTransformForZone(const std::string& zone) const;
  GeneratorModel* GetGeneratorModel(const std::string& zone) const;
  GeneratorModel* FindModel(const std::string& id) const { return GetGeneratorModel(id); }
  // The lane of "CHECKOUT" + n, or null.
  CheckoutModel* GetCheckoutModel(const std::string& zone) const;
  bool IsShopUnlocked(const std::string& shopId) const;
  std::string FindPreviosShop(const std::string& id) const;
  // Some shop not built yet is unlocked and affordable.
  bool CanBuildNewShop() const;
  int GetShopBuildCount() const;
  // Over every lane of the lot, the slots no car stands in.
  int GetTotalCarParked() const;

  // Profits per minute of the built shops, and those times the whole
  // minutes between two clock times.
  double CalculateProfits() const;
  double SimulateMarketProduction(int64_t start, int64_t end) const;

  // Purchases. Each returns whether it was made (and saved).
  bool LevelUpGenerator(const std::string& zone, bool updateVisuals);
  bool LevelUpResearch(const std::string& zone);
  bool BuyEmployeeToGenerator(const std::string& zone);
  bool UpgradeCheckout(const std::string& zone);
  bool BuildNextShop();
  // The shop's object is replaced by the template of its current product.
  bool UpgradeShop(const std::string& zone);
  // A one-off upgrade bought with gems: with at least `price` gems, charges
  // them, runs `apply` (which keeps the upgrade) and saves.
  bool BuyWithGems(int price, const std::function<void()>& apply);
  // The lot grows one level (the price is charged by BuyEmployeeToGenerator).
  void UpgradeParking();
  // The next shop BuildNextShop would build, or empty at the end of the list.
  std::string NextShopToBuild() const;

  // The save model of the live market at clock time `timestamp`.
  core::SaveModel GetSaveModel(int64_t timestamp) const;

  std::vector<std::string> _shopNameList;
  engine::Transform* parkingPosition = nullptr;
  engine::Transform* marketPosition = nullptr;
  engine::Transform* cameraBound1 = nullptr;
  engine::Transform* cameraBound2 = nullptr;
  // The market building's object and the parking lot, as the world
  // attached them.
  engine::SceneObject* _currentViewModel = nullptr;
  ParkingLot* _parkingVisualModel = nullptr;
  // Every shop of the catalogue: the built ones first in save order, then
  // the unbuilt records; a shop built later takes its record's place.
  core::InsertionOrderedMap<GeneratorModel*> generatorControllers;
  CheckoutSystem checkOutSystem;
  // What the checkouts took over the last minute (the market driver books
  // each payment); not saved.
  CheckoutIncome checkoutIncome;

  int evolution = 0;
  double money = 0;
  int gems = 0;
  // The welcome-back payout on offer, saved apart from the money until it
  // is collected, and the multiplier already applied to it (1 to 3).
  double moneyPending = 0;
  int moneyPendingMultiplier = 1;
  core::SaveModel _saveModel;
  int64_t finishVideoPowerUpTimer = 0;
  int64_t timestamp = 0;
  bool HasGeneralManager = false;

 private:
  const core::GeneratorStaticModel* Record(const std::string& zone) const;
  core::GeneratorSaveModel& SavedZone(const std::string& zone);
  std::string TemplatePath(const core::GeneratorStaticModel& record, int number) const;
  std::string BuildingPath() const;
  engine::Transform* WorldParent(const engine::Transform* anchor) const;
  // The zone's object from its template, placed at the zone; an empty
  // object (after an error line) when the template is missing, so that the
  // zone's state is kept.
  engine::SceneObject& InstantiateZone(const std::string& zone, const core::GeneratorStaticModel& record, int number);
  engine::SceneObject& InstantiateAt(const std::string& path, const std::string& fallbackName,
                                     const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent);
  glm::vec3 ZonePosition(const std::string& zone) const;
  void BuildBuilding();
  void BuildParking(const core::GeneratorSaveModel& saved);
  void AddBuiltLane(const std::string& zone, const core::GeneratorSaveModel& saved,
                    const core::GeneratorStaticModel& record);
  void AddBuiltShop(const std::string& zone, const core::GeneratorSaveModel& saved,
                    const core::GeneratorStaticModel& record);
  GeneratorModel* AddBareShop(const core::GeneratorStaticModel& record);
  CheckoutModel* AddBareLane(const core::GeneratorStaticModel& record);
  int LaneCount() const;
  void MoveEverythingToTheBuilding();
  void Save();
  void RescanPaths();
  engine::Routine RescanAfterBuilding();

  MarketWorld* _world = nullptr;
  bool _loaded = false;
  // Bare records of unbuilt shops and unopened lanes; kept until the market
  // goes, since menus may still hold one after its zone was built.
  std::vector<std::unique_ptr<GeneratorModel>> _bareShops;
  std::vector<std::unique_ptr<CheckoutModel>> _bareLanes;
};

}  // namespace economy
