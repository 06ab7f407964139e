/*
 * Builds the market scene from the loaded save, then carries out purchases on it. Init copies the
 * saved values, sets up decoration, parking lot and building, and fills a map of shops and a list
 * of lanes, where unbuilt zones are held by bare level 0 records. Purchases look up their model
 * there, compare the price with the money or gems, charge it, change or replace the model and ask
 * the installed host to save. GetSaveModel goes the other way and turns the live state back into a
 * save. SetWorld and an installed host must come before Init.
 */
#include "economy/MarketView.h"

#include <algorithm>

#include "core/GeneratorStaticModel.h"
#include "core/MarketConfigurationStaticModel.h"
#include "economy/CheckoutModel.h"
#include "economy/EmployeeController.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketHost.h"
#include "economy/MarketWorld.h"
#include "economy/ParkingLot.h"
#include "economy/ShopLevelLook.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace economy {

// Constructor and destructor are defined here because the vectors of unique_ptr to bare shops and
// lanes need the complete GeneratorModel and CheckoutModel types, which the header merely
// forward-declares.
MarketView::MarketView() = default;
MarketView::~MarketView() = default;

// --- Building the market ---------------------------------------------------

void MarketView::Init() {
  MarketHost* host = MarketHost::Installed();
  // Returning here leaves _loaded false, so IsLoaded keeps reporting that there is no state worth
  // saving.
  if (!host || !_world) {
    engine::Log::Error("The market was started without the game root; it stays empty");
    return;
  }
  checkOutSystem.Bind(&host->Catalogue(), &generatorControllers);
  _saveModel = host->LoadSave();
  gems = _saveModel.gems;
  timestamp = _saveModel.timestamp;
  finishVideoPowerUpTimer = _saveModel.finishVideoPowerUpTimestamp;
  // The saved money holds the open offer; it is paid only when collected.
  moneyPending = _saveModel.moneyPending;
  // GetSaveModel adds the pending offer back, so the two must stay exact inverses. A save with
  // money 1500 and moneyPending 300 gives 1200 to spend here, and is written again as 1200 + 300 =
  // 1500.
  money = _saveModel.money - _saveModel.moneyPending;
  moneyPendingMultiplier = _saveModel.moneyPendingMultiplier;
  BuildDecoration();
  // The building has to be attached before BuildMarketVisual runs, since zones are placed at
  // anchors that the world looks up in the building.
  BuildVisuals();
  BuildMarketVisual();
  _loaded = true;
}

void MarketView::BuildDecoration() {
  engine::Scene& scene = engine().scene();
  scene.ambientLight = glm::vec3(0.85f, 0.85f, 0.85f);
  scene.Instantiate(kDecorationTemplate);  // the loader names a missing file
  engine::SceneObject* bound1 = scene.Find("cameraBound1");
  engine::SceneObject* bound2 = scene.Find("cameraBound2");
  // A bound missing from the template leaves its pointer null, so users of cameraBound1 and
  // cameraBound2 must test them.
  cameraBound1 = bound1 ? &bound1->transform : nullptr;
  cameraBound2 = bound2 ? &bound2->transform : nullptr;
}

void MarketView::BuildVisuals() {
  if (const core::GeneratorSaveModel* parking = _saveModel.zones.Find(kParkingId)) BuildParking(*parking);
  // BuildingPath derives the template from evolution, so it is set before BuildBuilding.
  evolution = _saveModel.evolution;
  BuildBuilding();
}

// Leaves _parkingVisualModel as it was when the record is missing. The lot takes its position from
// parkingPosition, but its rotation and parent from marketPosition. Its template number is the
// level itself: level 3 loads the template ending in "_3", with no + 1 as for product indices.
void MarketView::BuildParking(const core::GeneratorSaveModel& saved) {
  const core::GeneratorStaticModel* record = Record(kParkingId);
  if (!record) {
    engine::Log::Error("The game data has no \"PARKING\" zone: the market has no parking lot and no cars");
    return;
  }
  const glm::vec3 position = parkingPosition ? parkingPosition->position() : glm::vec3(0.0f);
  const glm::quat rotation = marketPosition ? marketPosition->rotation() : glm::quat(1, 0, 0, 0);
  engine::SceneObject& lot =
      InstantiateAt(TemplatePath(*record, saved.level), kParkingId, position, rotation, WorldParent(marketPosition));
  _parkingVisualModel = &_world->AttachParkingLot(lot, saved, *record);
}

// Puts up the building for the current evolution and makes it current without removing an earlier
// one. BuildNextShop therefore keeps the old pointer and destroys that object itself.
void MarketView::BuildBuilding() {
  const glm::vec3 position = marketPosition ? marketPosition->position() : glm::vec3(0.0f);
  const glm::quat rotation = marketPosition ? marketPosition->rotation() : glm::quat(1, 0, 0, 0);
  engine::SceneObject& building =
      InstantiateAt(BuildingPath(), "market", position, rotation, WorldParent(marketPosition));
  _world->AttachBuilding(building);
  _currentViewModel = &building;
}

// Built zones come first, in the save's order; then a bare record for every
// catalogue zone not built yet. Lane n always sits at index n - 1.
void MarketView::BuildMarketVisual() {
  // The list gets its full size first, so that lanes can be stored by number in whatever order the
  // save and catalogue list them. LaneCount counts only lanes the catalogue has, so the second
  // loop fills each slot still null, and later code reads the slots without a null test.
  checkOutSystem.checkOutList.assign(static_cast<size_t>(LaneCount()), nullptr);
  for (const auto& [zone, saved] : _saveModel.zones) {
    // A saved zone at level 0 gets no scene object here; the catalogue loop below gives it a bare
    // record.
    if (saved.level <= 0 || zone == kParkingId) continue;
    const core::GeneratorStaticModel* record = Record(zone);
    // The skipped zone stays in _saveModel, from which GetSaveModel copies it into the next save.
    if (!record) {
      engine::Log::Warning("The save has a zone \"" + zone + "\" that the game data does not know; it is left out");
      continue;
    }
    if (CheckoutSystem::LaneNumber(zone)) {
      AddBuiltLane(zone, saved, *record);
    } else {
      AddBuiltShop(zone, saved, *record);
    }
  }
  for (const auto& [zone, record] : MarketHost::Installed()->Catalogue()) {
    if (zone == kParkingId) continue;
    if (auto lane = CheckoutSystem::LaneNumber(zone)) {
      if (*lane > LaneCount()) {
        engine::Log::Warning("The game data has \"" + zone + "\" but not every lane before it; that lane is left out");
      } else if (!checkOutSystem.checkOutList[*lane - 1]) {
        // An opened lane already fills its slot from the first loop, so a bare record goes only
        // into an empty one.
        checkOutSystem.checkOutList[*lane - 1] = AddBareLane(record);
      }
      continue;
    }
    if (!generatorControllers.Contains(zone)) AddBareShop(record);
  }
}

void MarketView::AddBuiltLane(const std::string& zone, const core::GeneratorSaveModel& saved,
                              const core::GeneratorStaticModel& record) {
  // Dereferenced without a test: the caller has already found a lane number in this zone name.
  const int lane = *CheckoutSystem::LaneNumber(zone);
  if (lane > LaneCount()) return;  // reported with the catalogue's lanes
  // Product indices count from 0 and templates from 1, so productIndex 0 loads the template ending
  // in "_1".
  engine::SceneObject& object = InstantiateZone(zone, record, saved.productIndex + 1);
  auto& model = object.GetOrAddComponent<CheckoutModel>();
  model.Init(saved, record);
  checkOutSystem.checkOutList[lane - 1] = &model;
}

void MarketView::AddBuiltShop(const std::string& zone, const core::GeneratorSaveModel& saved,
                              const core::GeneratorStaticModel& record) {
  engine::SceneObject& object = InstantiateZone(zone, record, saved.productIndex + 1);
  // The object may be the empty placeholder from InstantiateAt, which carries no model; adding one
  // there keeps the shop's saved state in play.
  auto& model = object.GetOrAddComponent<GeneratorModel>();
  model.Init(saved, record);
  generatorControllers.Set(zone, &model);
}

// Creates a level 0 record owned by _bareShops. The vector holds pointers, so the returned address
// stays valid when it grows. The map key is the record's own id, which must equal the catalogue's
// zone name for lookups by zone to find it.
GeneratorModel* MarketView::AddBareShop(const core::GeneratorStaticModel& record) {
  _bareShops.push_back(std::make_unique<GeneratorModel>());
  GeneratorModel* shop = _bareShops.back().get();
  shop->Init(record);
  generatorControllers.Set(record.id, shop);
  return shop;
}

// Unlike AddBareShop this registers nothing; the caller puts the returned pointer into the lane's
// slot.
CheckoutModel* MarketView::AddBareLane(const core::GeneratorStaticModel& record) {
  _bareLanes.push_back(std::make_unique<CheckoutModel>());
  CheckoutModel* lane = _bareLanes.back().get();
  lane->Init(record);
  return lane;
}

// "CHECKOUT1", "CHECKOUT2", … as far as the catalogue has them without a gap.
int MarketView::LaneCount() const {
  const MarketHost* host = MarketHost::Installed();
  if (!host) return 0;
  int count = 0;
  // Stops at the first gap or at maxCashiers. A catalogue with lanes 1, 2 and 4 gives 2, and
  // BuildMarketVisual then reports lane 4 and leaves it out.
  while (count < core::MarketConfigurationStaticModel::maxCashiers &&
         host->Catalogue().Contains(CheckoutSystem::LaneId(count + 1))) {
    ++count;
  }
  return count;
}

// --- Lookups ---------------------------------------------------------------

const core::GeneratorStaticModel* MarketView::Record(const std::string& zone) const {
  const MarketHost* host = MarketHost::Installed();
  return host ? host->Catalogue().Find(zone) : nullptr;
}

// Finds the zone's entry or adds one with just the id set. The result refers into _saveModel, so
// callers fill in level and other fields there before passing it to a model's Init.
core::GeneratorSaveModel& MarketView::SavedZone(const std::string& zone) {
  if (core::GeneratorSaveModel* saved = _saveModel.zones.Find(zone)) return *saved;
  core::GeneratorSaveModel added;
  added.id = zone;
  return _saveModel.zones.Set(zone, std::move(added));
}

// A record whose _visualLevelPrefab is "bakery" and number 2 give "supermarket/bakery_2".
std::string MarketView::TemplatePath(const core::GeneratorStaticModel& record, int number) const {
  return "supermarket/" + record._visualLevelPrefab + "_" + std::to_string(number);
}

// Evolution counts from 0 and building templates from 1: evolution 0 loads market_lvl_1.
std::string MarketView::BuildingPath() const {
  return "supermarket/market/market_lvl_" + std::to_string(evolution + 1);
}

engine::Transform* MarketView::WorldParent(const engine::Transform* anchor) const {
  return anchor ? anchor->parent() : nullptr;
}

engine::Transform* MarketView::GetTransformForZone(const std::string& zone) const {
  return _world ? _world->ZoneTransform(zone) : nullptr;
}

// Asks the world for the zone's anchor in the attached building. Without one the zone is still
// placed, at the market's position or at the origin, so callers get a usable point in each case.
glm::vec3 MarketView::ZonePosition(const std::string& zone) const {
  if (const engine::Transform* anchor = GetTransformForZone(zone)) return anchor->position();
  engine::Log::Warning("The market building \"" + BuildingPath() + "\" has no anchor \"" + zone +
                       "\"; the zone stands at the market's position");
  return marketPosition ? marketPosition->position() : glm::vec3(0.0f);
}

engine::SceneObject& MarketView::InstantiateZone(const std::string& zone, const core::GeneratorStaticModel& record,
                                                 int number) {
  const glm::quat rotation = marketPosition ? marketPosition->rotation() : glm::quat(1, 0, 0, 0);
  // The parent comes from parkingPosition here, while the rotation comes from marketPosition.
  return InstantiateAt(TemplatePath(record, number), zone, ZonePosition(zone), rotation, WorldParent(parkingPosition));
}

// Returns a reference because there is an object in either case: the template's, or an empty one
// at the same place. Callers can attach a model without a test.
engine::SceneObject& MarketView::InstantiateAt(const std::string& path, const std::string& fallbackName,
                                               const glm::vec3& position, const glm::quat& rotation,
                                               engine::Transform* parent) {
  engine::Scene& scene = engine().scene();
  if (engine::SceneObject* object = scene.Instantiate(path, position, rotation, parent)) return *object;
  engine::Log::Error("\"" + fallbackName + "\" stands as an empty object: its template \"" + path +
                     "\" is missing or broken (see the line above); its progress is kept");
  engine::SceneObject& placeholder = scene.CreateObject(fallbackName, parent);
  placeholder.transform.SetPositionAndRotation(position, rotation);
  return placeholder;
}

GeneratorModel* MarketView::GetGeneratorModel(const std::string& zone) const {
  // Find gives a pointer to the stored pointer, hence the second dereference. Shops not built yet
  // are found too, so callers must check the level where it matters.
  GeneratorModel* const* found = generatorControllers.Find(zone);
  return found ? *found : nullptr;
}

CheckoutModel* MarketView::GetCheckoutModel(const std::string& zone) const {
  const auto lane = CheckoutSystem::LaneNumber(zone);
  const auto& lanes = checkOutSystem.checkOutList;
  if (!lane || *lane > static_cast<int>(lanes.size())) return nullptr;
  return lanes[*lane - 1];
}

// Searches from the back, so a repeated id counts at its last place. The first shop, and an id not
// in the list, both give the first name.
std::string MarketView::FindPreviosShop(const std::string& id) const {
  if (_shopNameList.empty()) return {};
  const auto last = std::find(_shopNameList.rbegin(), _shopNameList.rend(), id);
  if (last == _shopNameList.rend()) return _shopNameList[0];
  // Turns the reverse iterator into a forward index. In a list A, B, C the id B is found one step
  // from the back, rend - last is 2, the index is 1 and the result is A.
  const auto index = static_cast<size_t>(_shopNameList.rend() - last) - 1;
  return index == 0 ? _shopNameList[0] : _shopNameList[index - 1];
}

// A shop is unlocked when the one before it is built. The first shop is its own predecessor here,
// so it counts as unlocked once its own level is above 0.
bool MarketView::IsShopUnlocked(const std::string& shopId) const {
  const GeneratorModel* previous = GetGeneratorModel(FindPreviosShop(shopId));
  return previous && previous->level > 0;
}

bool MarketView::CanBuildNewShop() const {
  const MarketHost* host = MarketHost::Installed();
  if (!host) return false;
  for (const auto& [zone, record] : host->Catalogue()) {
    if (!record.is_shop) continue;
    const GeneratorModel* shop = GetGeneratorModel(zone);
    if (shop && shop->level > 0) continue;  // already built: nothing to build
    // Having exactly the build cost is enough, matching the test in BuildNextShop.
    if (IsShopUnlocked(zone) && record.build_cost <= money) return true;
  }
  return false;
}

int MarketView::GetShopBuildCount() const {
  // The map also holds bare records, so its size would count unbuilt shops too.
  return static_cast<int>(std::count_if(generatorControllers.begin(), generatorControllers.end(),
                                        [](const auto& entry) { return entry.second->level > 0; }));
}

// Sums shops only; checkout lanes add nothing to this figure.
double MarketView::CalculateProfits() const {
  double profits = 0;
  for (const auto& [zone, shop] : generatorControllers) {
    if (shop->level > 0) profits += shop->TotalProductionPerMinute();
  }
  return profits;
}

// Only whole minutes count.
double MarketView::SimulateMarketProduction(int64_t start, int64_t end) const {
  if (start >= end) return 0;
  // The division is done on integers on purpose. From 1000 to 1150 is 150 seconds, which gives 2
  // minutes, so a market making 30 per minute yields 60.
  return CalculateProfits() * static_cast<double>((end - start) / 60);  // NOLINT(bugprone-integer-division)
}

int MarketView::GetTotalCarParked() const {
  return _parkingVisualModel ? _parkingVisualModel->CountSlotsWithoutCar() : 0;
}

std::string MarketView::NextShopToBuild() const {
  // Evolution is the list index of the newest shop, so with three names and evolution 2 the next
  // index is 3 and the result is empty.
  const int next = evolution + 1;
  if (next < 0 || next >= static_cast<int>(_shopNameList.size())) return {};
  return _shopNameList[next];
}

// --- Purchases -------------------------------------------------------------

// Unbuilt shops and unopened lanes have no scene object: they are built by
// BuildNextShop and UpgradeCheckout, never levelled into existence.
bool MarketView::LevelUpGenerator(const std::string& zone, bool updateVisuals) {
  if (zone.find("CHECKOUT") != std::string::npos) {
    CheckoutModel* lane = GetCheckoutModel(zone);
    if (!lane || lane->level == 0) return false;
    // The price is taken for the level being left, so it must be read before the level is raised.
    const double price = lane->GetLevelUpPrice(lane->level);
    if (price > money) return false;
    money -= price;
    lane->level += 1;
  } else {
    GeneratorModel* shop = GetGeneratorModel(zone);
    if (!shop || shop->level == 0) return false;
    const double price = shop->GetLevelUpPrice(shop->level);
    if (price > money) return false;
    money -= price;
    shop->level += 1;
    // Remembered before BuildOrLevelUp, which moves ProductIndex along with the level. Read
    // afterwards, the comparison below would find no change and the shop would keep its old look.
    const int productBefore = shop->ProductIndex;
    shop->BuildOrLevelUp(updateVisuals);
    // The world answers the purchase at once: the new product's look, the
    // badge, a pop, sparkles.
    if (shop->ProductIndex != productBefore && shop->_dataModel &&
        ShopLevelLook::DressAs(engine(), shop->gameObject(), TemplatePath(*shop->_dataModel, shop->ProductIndex + 1))) {
      RescanPaths();
    }
    ShopLevelLook::ShowLevel(shop->gameObject(), shop->level);
    ShopLevelLook::Celebrate(engine(), shop->gameObject());
  }
  Save();
  return true;
}

bool MarketView::LevelUpResearch(const std::string& zone) {
  if (zone == kParkingId) {
    ParkingLot* lot = _parkingVisualModel;
    if (!lot || lot->researchLevel >= lot->MaxResearchLevel()) return false;
    // Read before researchLevel goes up; afterwards it would be the cost of the level after this
    // one.
    const double cost = lot->NextLevelResearchCost();
    if (money < cost) return false;
    lot->researchLevel += 1;
    money -= cost;
  } else {
    GeneratorModel* shop = GetGeneratorModel(zone);
    // A shop not built yet has only its bare record, which building replaces.
    if (!shop || shop->level == 0 || shop->researchLevel >= shop->MaxResearchLevel()) return false;
    const double cost = shop->NextLevelResearchCost();
    if (money < cost) return false;
    shop->researchLevel += 1;
    money -= cost;
    // Employees hold their own copy of the serving time, so the new value is handed to them after
    // the research level is raised. Empty entries in the list are skipped.
    for (EmployeeController* employee : shop->_employeeList) {
      if (employee) employee->timeToProducting = shop->GetTimeToProduce();
    }
  }
  Save();
  return true;
}

// The test uses the full cost, strictly; the payment the discounted one.
bool MarketView::BuyWithGems(int price, const std::function<void()>& apply) {
  // A negative price is refused because subtracting it would add gems. Exactly `price` gems are
  // enough.
  if (price < 0 || gems < price) return false;
  gems -= price;
  // Runs before Save, so that the saved game holds the upgrade together with the charge.
  if (apply) apply();
  Save();
  return true;
}

bool MarketView::BuyEmployeeToGenerator(const std::string& zone) {
  // Stays null for the parking zone, which is how the code after the payment tells a hire from a
  // larger lot.
  GeneratorModel* shop = nullptr;
  double cost = 0;
  if (zone == kParkingId) {
    if (!_parkingVisualModel) return false;
    cost = _parkingVisualModel->GetCostForUpgrade();
  } else {
    shop = GetGeneratorModel(zone);
    if (!shop || shop->level == 0 || !shop->CanBuyEmployees()) return false;
    cost = shop->GetCostNextEmployee();
  }
  // The cost must be strictly below the money: with 100 in hand a cost of 100 is refused. With 150
  // in hand and a salary reduction of 0.2, a cost of 100 passes and 80 is paid, leaving 70.
  if (!(cost < money)) return false;
  const MarketHost* host = MarketHost::Installed();
  const float discount = 1.0f - (host ? host->ReduceSalaryCost() : 0.0f);
  money -= cost * static_cast<double>(discount);
  if (shop) {
    shop->EmployeesBought += 1;
    shop->NewEmployee();
  } else {
    UpgradeParking();
  }
  Save();
  return true;
}

// Opens lane n. An open lane is not opened again: that would charge twice
// and drop its levels.
bool MarketView::UpgradeCheckout(const std::string& zone) {
  const auto lane = CheckoutSystem::LaneNumber(zone);
  auto& lanes = checkOutSystem.checkOutList;
  if (!lane || *lane > static_cast<int>(lanes.size()) || lanes[*lane - 1]->level > 0) return false;
  const core::GeneratorStaticModel* record = Record(zone);
  // The full build cost must be covered, though exactly enough will do; the cashier discount
  // lowers just the amount paid.
  if (!record || record->build_cost > money) return false;
  const MarketHost* host = MarketHost::Installed();
  const float discount = 1.0f - (host ? host->ReduceCashierCost() : 0.0f);
  money -= record->build_cost * static_cast<double>(discount);

  engine::SceneObject& object = InstantiateZone(zone, *record, 1);
  core::GeneratorSaveModel& saved = SavedZone(zone);
  // Set before Init, which takes the lane's state from the saved zone.
  saved.level = 1;
  auto& model = object.GetOrAddComponent<CheckoutModel>();
  model.Init(saved, *record);
  // Replaces the bare record before Save, because GetSaveModel reads lane levels from this list.
  // The record itself stays owned by _bareLanes.
  lanes[*lane - 1] = &model;
  Save();
  RescanPaths();
  return true;
}

bool MarketView::BuildNextShop() {
  const std::string next = NextShopToBuild();
  if (next.empty()) return false;  // the last shop is built
  const core::GeneratorStaticModel* record = Record(next);
  if (!record || money < record->build_cost) return false;
  money -= record->build_cost;
  // Must come after NextShopToBuild, which would otherwise skip a shop, and before BuildBuilding,
  // which picks its template by evolution.
  evolution += 1;

  // BuildBuilding overwrites _currentViewModel, so the old object is remembered here to be
  // destroyed further down.
  engine::SceneObject* oldBuilding = _currentViewModel;
  BuildBuilding();
  // The new building is attached by now, so the anchors looked up are its own. The new shop is not
  // among those moved; InstantiateZone places it at its anchor directly.
  MoveEverythingToTheBuilding();

  engine::SceneObject& object = InstantiateZone(next, *record, 1);
  core::GeneratorSaveModel& saved = SavedZone(next);
  saved.level = 1;
  auto& shop = object.GetOrAddComponent<GeneratorModel>();
  shop.Init(saved, *record);
  generatorControllers.Set(next, &shop);  // in place of its bare record

  if (oldBuilding) engine().scene().Destroy(oldBuilding);
  Save();
  engine().routines().Start(RescanAfterBuilding(), &gameObject());
  return true;
}

// Built shops and open lanes always have a scene object; bare records never.
void MarketView::MoveEverythingToTheBuilding() {
  for (const auto& [zone, shop] : generatorControllers) {
    if (shop->level <= 0) continue;
    shop->transform().SetPosition(ZonePosition(zone));
    // Waiting customers do not move with the shop's transform, so they are sent to their spots at
    // its new position.
    shop->SortAllPeopleInQueue();
  }
  const auto& lanes = checkOutSystem.checkOutList;
  for (size_t i = 0; i < lanes.size(); ++i) {
    if (lanes[i]->level <= 0) continue;
    lanes[i]->transform().SetPosition(ZonePosition(CheckoutSystem::LaneId(static_cast<int>(i) + 1)));
    lanes[i]->SortAllPeopleInQueue();
  }
}

// Swaps a built shop's object for the template of its current product while keeping its progress,
// queues and staff. No money is charged. The old model has to stay alive until its state, queues
// and employees have been read.
bool MarketView::UpgradeShop(const std::string& zone) {
  GeneratorModel* old = GetGeneratorModel(zone);
  const core::GeneratorStaticModel* record = Record(zone);
  if (!old || old->level == 0 || !record) return false;
  // Hires too: the new model starts from the saved zone.
  core::GeneratorSaveModel& saved = SavedZone(zone);
  // The saved zone may still hold the values from loading or building, since level-ups change the
  // live model; they are copied here so that Init starts from the present state.
  saved.productIndex = old->ProductIndex;
  saved.level = old->level;
  saved.researchLevel = old->researchLevel;
  saved.employeesBought = old->EmployeesBought;

  engine::SceneObject& object = InstantiateZone(zone, *record, saved.productIndex + 1);
  auto& shop = object.GetOrAddComponent<GeneratorModel>();
  shop.Init(saved, *record);
  old->HideAllProgress();
  shop.RefreshPeopleInQueue(old->_queueList);
  shop.RefreshEmployees(old->_employeeList);
  // Comes after the two Refresh calls, which read lists belonging to the old model.
  engine().scene().Destroy(&old->gameObject());
  RescanPaths();
  generatorControllers.Set(zone, &shop);
  return true;
}

void MarketView::UpgradeParking() {
  ParkingLot* lot = _parkingVisualModel;
  if (!lot) return;
  // Copied out first, because the lot's object is destroyed before the new one is built.
  const int level = lot->level;
  const int research = lot->researchLevel;
  engine().scene().Destroy(&lot->LotObject());
  // If BuildParking finds no record, the pointer then stays null instead of pointing at the
  // destroyed lot.
  _parkingVisualModel = nullptr;

  core::GeneratorSaveModel& saved = SavedZone(kParkingId);
  // BuildParking picks the template by this level, so a lot at level 2 is rebuilt from the
  // template ending in "_3".
  saved.level = level + 1;
  saved.researchLevel = research;
  BuildParking(saved);
  _world->ResetParking();
  if (_parkingVisualModel) _parkingVisualModel->UsageDisplayRefresh();
}

void MarketView::Save() {
  if (MarketHost* host = MarketHost::Installed()) host->Save();
}

void MarketView::RescanPaths() { engine().pathfinding().Rescan(); }

engine::Routine MarketView::RescanAfterBuilding() {
  // Puts the scan off by 0.1 s, so that it does not run in the same call that asks for the old
  // building to be destroyed.
  co_await engine::Wait(0.1);
  RescanPaths();
}

// --- Saving ----------------------------------------------------------------

core::SaveModel MarketView::GetSaveModel(int64_t timestamp) const {
  core::SaveModel model;
  model.evolution = evolution;
  model.gems = gems;
  model.finishVideoPowerUpTimestamp = finishVideoPowerUpTimer;
  model.money = money + moneyPending;
  model.moneyPending = moneyPending;
  model.moneyPendingMultiplier = moneyPendingMultiplier;
  // This is the parameter, which hides the member of the same name; the time read from the last
  // save is not written back.
  model.timestamp = timestamp;

  // Bare records are written too, so unbuilt shops appear in the save at level 0.
  for (const auto& [zoneId, shop] : generatorControllers) {
    core::GeneratorSaveModel zone;
    zone.id = shop->id;
    zone.level = shop->level;
    zone.productIndex = shop->ProductIndex;
    zone.employeesBought = shop->EmployeesBought;
    zone.researchLevel = shop->researchLevel;
    model.zones.Set(zoneId, std::move(zone));
  }

  core::GeneratorSaveModel parking;
  if (const ParkingLot* lot = _parkingVisualModel) {
    parking.id = lot->id;
    parking.level = lot->level;
    parking.researchLevel = lot->researchLevel;
  } else if (const core::GeneratorSaveModel* saved = _saveModel.zones.Find(kParkingId)) {
    // The lot's template failed to load: keep what the save had.
    parking.id = saved->id;
    parking.level = saved->level;
    parking.researchLevel = saved->researchLevel;
  }
  // Without a lot and without a saved entry nothing is written: an empty entry would make
  // BuildVisuals try to build a lot at the next load.
  if (parking.id || _saveModel.zones.Contains(kParkingId)) model.zones.Set(kParkingId, std::move(parking));

  const auto& lanes = checkOutSystem.checkOutList;
  for (size_t i = 0; i < lanes.size(); ++i) {
    core::GeneratorSaveModel zone;
    zone.id = lanes[i]->id;
    zone.level = lanes[i]->level;
    zone.productIndex = lanes[i]->ProductIndex;
    // The slot index gives the lane's name, so index 0 is saved as lane 1.
    model.zones.Set(CheckoutSystem::LaneId(static_cast<int>(i) + 1), std::move(zone));
  }
  // Zones the game data does not know (a faulty or older data release) are
  // carried over unchanged, so they come back when the data knows them again.
  for (const auto& [zoneId, saved] : _saveModel.zones) {
    // Runs last and fills gaps only, so that older saved values cannot replace the live ones
    // written above.
    if (!model.zones.Contains(zoneId)) model.zones.Set(zoneId, saved);
  }
  return model;
}

}  // namespace economy
