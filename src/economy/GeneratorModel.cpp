/*
 * Holds one shop's state and derives its staff, customer queues, prices and text keys from it. The
 * Init that takes a save copies level, research and bought staff, keeps a pointer to the static
 * data and fills the stands; from then on a queue and its employee share one index. Customers
 * enter through AddPeople or SetPeopleOnEmployee, and ReleasePeopleInQueue removes the front one
 * and sends it to another shop or to checkout. The economy figures are worked out on demand from
 * the static data, so an Init must run before they are asked for.
 */
#include "economy/GeneratorModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/GeneratorSaveModel.h"
#include "core/GeneratorStaticModel.h"
#include "economy/EmployeeController.h"
#include "economy/EmployeesProgressSystem.h"
#include "economy/MarketHost.h"
#include "economy/MarketView.h"
#include "economy/QueuedCustomer.h"
#include "economy/ShopLevelLook.h"
#include "economy/TemplateValues.h"
#include "economy/ZoneFormulas.h"
#include "engine/AsciiCase.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace economy {
namespace {

// A stand or queue point missing from the template counts as the origin.
glm::vec3 PositionOf(const engine::Transform* transform) { return transform ? transform->position() : glm::vec3(0.0f); }

}  // namespace

void GeneratorModel::Awake() {
  // The current field value is the fallback. Init adds EmployeesGifted to the bought staff, so
  // this has to run before it.
  EmployeesGifted = TemplateValues::Int(gameObject(), "EmployeesGifted", EmployeesGifted);
  offetQueuePos = TemplateValues::Vec3(gameObject(), "offetQueuePos", offetQueuePos);
}

void GeneratorModel::Init(const core::GeneratorSaveModel& save, const core::GeneratorStaticModel& data) {
  // First, because InitEmployees switches and fills the stands found here.
  LoadAllTransform();
  EmployeesBought = save.employeesBought;
  level = save.level;
  researchLevel = save.researchLevel;
  ProductIndex = save.productIndex;
  // Kept by address, not copied: the static data must outlive this shop.
  _dataModel = &data;
  id = data.id;
  MaxQueue = data.max_queue;
  MaxLevel = data.max_level;
  TotalEmployees = EmployeesBought + EmployeesGifted;
  InitEmployees();
  if (manager) manager->gameObject().SetActive(false);
  ShopLevelLook::ShowLevel(gameObject(), level);
}

// Sets up a shop at level 0 from static data alone. It looks up no stands and adds no staff, so
// with no queues yet GetQueueIndexAvailable answers -1.
void GeneratorModel::Init(const core::GeneratorStaticModel& data) {
  level = 0;
  _dataModel = &data;
  id = data.id;
  MaxQueue = data.max_queue;
  MaxLevel = data.max_level;
}

void GeneratorModel::LoadAllTransform() {
  for (int n = 1; n <= kStands; ++n) {
    // Template names count from 1 and the arrays from 0: "employee_1" goes to employees[0]. A name
    // that is not found leaves null, which the users of these arrays check for.
    employees[n - 1] = transform().FindDeep("employee_" + std::to_string(n));
    pointCustomer[n - 1] = transform().FindDeep("Customer_" + std::to_string(n));
  }
  manager = transform().FindDeep("manager_pos");
  engine::Transform* particle = transform().FindDeep("FX_BoosterCashier");
  boostParticle = particle ? &particle->gameObject() : nullptr;
}

// Stands that already have their queue and employee keep them, so running
// this again (RefreshVisual) does not double the queues.
void GeneratorModel::InitEmployees() {
  for (int i = 0; i < kStands; ++i) {
    const bool staffed = i < TotalEmployees;
    if (employees[i]) employees[i]->gameObject().SetActive(staffed);
    // The number of queues tells how many stands are already set up. With 2 queues and
    // TotalEmployees 3, only stand 2 is added.
    if (staffed && i >= static_cast<int>(_queueList.size())) AddEmployee(i);
  }
}

void GeneratorModel::AddEmployee(int stand) {
  // Grows on every call, as _employeeList does below, so that index q means the same stand in both
  // lists.
  _queueList.emplace_back();
  if (!employees[stand]) {
    engine::Log::Warning("Shop \"" + id + "\" has no stand \"employee_" + std::to_string(stand + 1) +
                         "\" in its template; that queue has no employee");
    // The null holds the place; without it later employees would slide onto the wrong queue.
    _employeeList.push_back(nullptr);
    return;
  }
  engine::SceneObject& standObject = employees[stand]->gameObject();
  auto* employee = standObject.GetComponent<EmployeeController>();
  // A stand that already carries the component keeps it, so it never gets a second one.
  if (!employee) employee = &standObject.AddComponent<EmployeeController>();
  employee->Index = stand;
  employee->Init(stand);
  employee->timeToProducting = GetTimeToProduce();
  _employeeList.push_back(employee);
}

// Call after raising EmployeesBought, one employee at a time: AddEmployee appends to the lists, so
// a skipped stand would shift the indices. With 2 bought and 1 gifted, the total is 3 and the new
// stand is 2.
void GeneratorModel::NewEmployee() {
  TotalEmployees = EmployeesBought + EmployeesGifted;
  const int stand = TotalEmployees - 1;
  if (stand < 0 || stand >= kStands) {
    engine::Log::Warning("Shop \"" + id + "\" has no stand for employee " + std::to_string(TotalEmployees));
    return;
  }
  if (employees[stand]) employees[stand]->gameObject().SetActive(true);
  if (stand >= static_cast<int>(_queueList.size())) AddEmployee(stand);
}

bool GeneratorModel::RefreshVisual(bool /*updateVisuals*/) {
  // Level 0 means the shop is not built, so its stands are left alone.
  if (level != 0) InitEmployees();
  return false;
}

bool GeneratorModel::BuildOrLevelUp(bool /*updateVisuals*/) {
  // Reads level as it stands and does not raise it; the caller changes level first.
  // ProgressToNextProduct and the product keys rely on this index being up to date.
  ProductIndex = FindProductIndexForLevel(level);
  return false;
}

void GeneratorModel::RefreshPeopleInQueue(const std::vector<PeopleQueue>& queues) {
  // Copies by index and stops at the shorter list. The new shop must already have its stands set
  // up, or there is nothing to copy into.
  for (size_t i = 0; i < queues.size() && i < _queueList.size(); ++i) _queueList[i] = queues[i];
}

void GeneratorModel::RefreshEmployees(const std::vector<EmployeeController*>& oldEmployees) {
  for (size_t i = 0; i < oldEmployees.size() && i < _employeeList.size(); ++i) {
    // Either side can be null where a template lacks the stand.
    if (_employeeList[i] && oldEmployees[i]) _employeeList[i]->Reset(*oldEmployees[i]);
  }
}

// --- Economy ---------------------------------------------------------------

double GeneratorModel::GetLevelUpPrice(int forLevel) const { return ZoneFormulas::LevelUpPrice(*_dataModel, forLevel); }

double GeneratorModel::GetCurrentProductionForLevel(int forLevel) const {
  return ZoneFormulas::ProductionForLevel(*_dataModel, forLevel);
}

double GeneratorModel::GetCurrentProduction() const {
  // Finds the product from level rather than from ProductIndex, so the value is right even before
  // BuildOrLevelUp has refreshed that index.
  return GetCurrentProductionForLevel(level) * GetMultiplierForProduct(FindProductIndexForLevel(level));
}

int GeneratorModel::FindProductIndexForLevel(int forLevel) const {
  return ZoneFormulas::ProductIndexForLevel(*_dataModel, forLevel);
}

float GeneratorModel::GetMultiplierForProduct(int productIndex) const {
  return ZoneFormulas::MultiplierForProduct(*_dataModel, productIndex);
}

float GeneratorModel::CurrentResearchLevelBonus() const {
  const auto& bonuses = _dataModel->salaryBonus;
  if (researchLevel < 1 || bonuses.empty()) return 0;
  // Level 1 reads entry 0, and levels past the list keep the last bonus: with 3 entries, level 5
  // is clamped to 3 and reads entry 2.
  return bonuses[std::clamp(researchLevel, 1, static_cast<int>(bonuses.size())) - 1];
}

// The divisor is summed in single precision, then widened.
double GeneratorModel::TimeToProduce() const {
  const float divisor = 1.0f + CurrentResearchLevelBonus();
  // A start_speed of 6 with a bonus of 0.5 gives 6 / 1.5 = 4.
  return _dataModel->start_speed / static_cast<double>(divisor);
}

float GeneratorModel::ClientsPerMinute() const {
  // At 4 seconds a customer, 3 employees serve 0.25 * 3 * 60 = 45 a minute.
  return 1.0f / ClientProcessDuration() * static_cast<float>(TotalEmployees) * 60.0f;
}

double GeneratorModel::TotalProductionPerMinute() const {
  return GetCurrentProduction() * static_cast<double>(ClientsPerMinute());
}

double GeneratorModel::NextLevelResearchCost() const {
  const auto& prices = _dataModel->salaryPrice;
  if (researchLevel < 0 || researchLevel >= static_cast<int>(prices.size())) {
    // No further level: the largest double makes it unaffordable, where 0 would make it free.
    return std::numeric_limits<double>::max();
  }
  // Indexed by the current level, so going from level 0 to 1 costs entry 0.
  return prices[researchLevel];
}

int GeneratorModel::MaxResearchLevel() const { return _dataModel->researchMaxLevel(); }

float GeneratorModel::ResearchLevelsProgress() const {
  const int max = MaxResearchLevel();
  return max == 0 ? 0.0f : static_cast<float>(researchLevel) / static_cast<float>(max);
}

int GeneratorModel::ProductsCount() const { return static_cast<int>(_dataModel->bonusAtLevel.size()); }

int GeneratorModel::MaxBuyableEmployees() const { return _dataModel->maxEmployees - 1; }

// One of maxEmployees cannot be bought, and gifted staff come on top. With maxEmployees 5 and 2
// gifted, 4 can be bought and the shop can reach 6.
int GeneratorModel::MaxEmployees() const { return _dataModel->maxEmployees + EmployeesGifted - 1; }

bool GeneratorModel::CanBuyEmployees() const { return EmployeesBought < _dataModel->maxEmployees - 1; }

double GeneratorModel::GetCostNextEmployee() const {
  const auto& prices = _dataModel->employeePrice;
  if (EmployeesBought < 0 || EmployeesBought >= static_cast<int>(prices.size())) {
    // Same rule as NextLevelResearchCost: past the price list, nothing is affordable.
    return std::numeric_limits<double>::max();
  }
  return prices[EmployeesBought];
}

bool GeneratorModel::IsStellar() const { return level >= _dataModel->bonusStellar; }

int GeneratorModel::StellarLevel() const {
  const auto& levels = _dataModel->bonusAtLevel;
  if (level < _dataModel->bonusStellar || levels.empty()) return 0;
  // Counts the product levels already reached that lie strictly above bonusStellar. With levels
  // {1, 25, 100, 150, 200}, bonusStellar 100 and level 160, only 150 counts, so the answer is 1.
  // At level 100 IsStellar is already true while this is still 0.
  return static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](int productLevel) {
    return level >= productLevel && productLevel > _dataModel->bonusStellar;
  }));
}

int GeneratorModel::MaxNormalLevel() const {
  // A negative value means not worked out yet. The result is then kept, so later changes to the
  // static data are not seen.
  if (_maxNormalLevel >= 0) return _maxNormalLevel;
  const auto& levels = _dataModel->bonusAtLevel;
  _maxNormalLevel = ProductsCount();
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] >= _dataModel->bonusStellar) {
      // The index of the first product at or above bonusStellar: levels {1, 25, 100, 150} with
      // bonusStellar 100 give 2.
      _maxNormalLevel = static_cast<int>(i);
      break;
    }
  }
  return _maxNormalLevel;
}

int GeneratorModel::LevelForNextProduct() const {
  const int next = ProductIndex + 1;
  const auto& levels = _dataModel->bonusAtLevel;
  // After the last product there is no next level, which callers see as -1.
  if (next < 0 || next >= static_cast<int>(levels.size())) return -1;
  return levels[next];
}

float GeneratorModel::ProgressToNextProduct() const {
  const auto& levels = _dataModel->bonusAtLevel;
  const int next = ProductIndex + 1;
  if (ProductIndex < 0 || next >= static_cast<int>(levels.size())) return 1.0f;
  // The share of the way between two product levels. With levels {1, 25, 100}, ProductIndex 1 and
  // level 40 this is 15 / 75 = 0.2. The levels must rise, since their gap is the divisor.
  return static_cast<float>(level - levels[ProductIndex]) / static_cast<float>(levels[next] - levels[ProductIndex]);
}

float GeneratorModel::LevelProgress() const {
  return MaxLevel == 0 ? 0.0f : static_cast<float>(level) / static_cast<float>(MaxLevel);
}

double GeneratorModel::BaseValue() const { return _dataModel->start_sell_price; }

// --- Keys and icons --------------------------------------------------------

std::string GeneratorModel::NameKey() const { return engine::AsciiCase::Upper(id); }
std::string GeneratorModel::DescriptionKey() const { return engine::AsciiCase::Upper(id) + "_DESCRIPTION"; }
std::string GeneratorModel::MissingPreviousShopKey() const {
  return engine::AsciiCase::Upper(id) + "_MISSING_PREVIOUS_SHOP";
}
std::string GeneratorModel::IconName() const { return "icon_shop_" + engine::AsciiCase::Lower(id); }

std::string GeneratorModel::ProductNameKey() const {
  // The clamp makes all later products share the key of MaxNormalLevel(): for id "shop", index 4
  // and a maximum of 2 give "SHOP_NAME_2". The description key and icon name below follow the same
  // rule.
  return engine::AsciiCase::Upper(id) + "_NAME_" + std::to_string(std::clamp(ProductIndex, 0, MaxNormalLevel()));
}

std::string GeneratorModel::ProductDescriptionKey() const {
  return engine::AsciiCase::Upper(id) + "_DESCRIPTION_" + std::to_string(std::clamp(ProductIndex, 0, MaxNormalLevel()));
}

std::string GeneratorModel::ProductIconName() const {
  return engine::AsciiCase::Lower(id) + "_" + std::to_string(std::clamp(ProductIndex, 0, MaxNormalLevel()));
}

std::string GeneratorModel::ResearchNameKey() const { return engine::AsciiCase::Upper(id) + "_RESEARCH"; }
std::string GeneratorModel::ResearchDescriptionKey() const {
  return engine::AsciiCase::Upper(id) + "_RESEARCH_DESCRIPTION";
}
// Built from the text key, so changing ResearchNameKey renames the icons too: id "shop" gives
// "shop_research" here and "shop_research_bonus" for the bonus.
std::string GeneratorModel::ResearchIconName() const { return engine::AsciiCase::Lower(ResearchNameKey()); }
std::string GeneratorModel::ResearchBonusIconName() const {
  return engine::AsciiCase::Lower(ResearchNameKey()) + "_bonus";
}
std::string GeneratorModel::ResearchMissingBuildingKey() const { return ResearchNameKey() + "_MISSING_BUILDING"; }

// --- Queues ----------------------------------------------------------------

// Queue 0 is never tested for being full; a full queue after the chosen one
// turns the answer into -1 until a later, shorter free queue replaces it.
int GeneratorModel::GetQueueIndexAvailable() const {
  if (_queueList.empty()) return -1;  // a shop without staff takes nobody
  int result = 0;
  size_t best = _queueList[0].peopleInQueue.size();
  for (size_t q = 1; q < _queueList.size(); ++q) {
    const size_t length = _queueList[q].peopleInQueue.size();
    // With MaxQueue 4, lengths {2, 4, 1} go 0, then -1, then 2, because 1 is shorter than 2.
    // Lengths {2, 4, 3} end at -1, because 3 does not beat the best length of 2.
    if (static_cast<int>(length) >= MaxQueue) {
      result = -1;
    } else if (length < best) {
      result = static_cast<int>(q);
      best = length;
    }
  }
  return result;
}

glm::vec3 GeneratorModel::QueueHead(int q) const {
  return q >= 0 && q < kStands ? PositionOf(pointCustomer[q]) : glm::vec3(0.0f);
}

int GeneratorModel::IndexInQueue(const QueuedCustomer& people, int q) const {
  if (!HasQueue(q)) return -1;
  const auto& queue = _queueList[q].peopleInQueue;
  // Compares addresses: the queues hold pointers to the customers themselves.
  const auto found = std::find(queue.begin(), queue.end(), &people);
  return found == queue.end() ? -1 : static_cast<int>(found - queue.begin());
}

glm::vec3 GeneratorModel::GetCustomerPos() const {
  const int q = GetQueueIndexAvailable();
  if (q < 0) return glm::vec3(0.0f);
  // The place behind the last one waiting: with 3 in the queue, 3 steps from the head.
  return QueueHead(q) + offetQueuePos * static_cast<float>(_queueList[q].peopleInQueue.size());
}

void GeneratorModel::SetPeoplePos(QueuedCustomer& people, int q) const {
  // The customer must already be in queue q; the -1 for one not found would put it a step in front
  // of the head.
  const float place = static_cast<float>(IndexInQueue(people, q));
  people.QueueTransform().SetPosition(QueueHead(q) + offetQueuePos * place);
}

// Halves round to the even neighbour.
int GeneratorModel::GetOrderInQueue(const glm::vec3& position, int q) const {
  // Without spacing along z, places cannot be told apart, and the division below would be by zero.
  if (offetQueuePos.z == 0.0f) return 0;
  // Reverses SetPeoplePos, using z alone. With the head at z 2 and a step of -1.5, a customer at z
  // -1 gives -3 / -1.5 = place 2.
  return static_cast<int>(std::nearbyint((position.z - QueueHead(q).z) / offetQueuePos.z));
}

int GeneratorModel::OffsetPositionForCustomer(const QueuedCustomer& people, int q) const {
  const int fromPosition = GetOrderInQueue(people.QueueTransform().position(), q);
  const int inQueue = IndexInQueue(people, q);
  // How many places the customer still has to move up: standing at place 3 with index 1 gives 2.
  // It is never negative, so one already at or ahead of its place gets 0.
  return inQueue < fromPosition ? fromPosition - inQueue : 0;
}

QueuedCustomer* GeneratorModel::GetFirstCustomer(int q) const {
  if (!HasQueue(q) || _queueList[q].peopleInQueue.empty()) return nullptr;
  return _queueList[q].peopleInQueue.front();
}

int GeneratorModel::GetPeopleCountInQueue(int q) const {
  return HasQueue(q) ? static_cast<int>(_queueList[q].peopleInQueue.size()) : 0;
}

EmployeeController* GeneratorModel::GetEmployeeByQueueIndex(int q) const {
  // Null has two causes: an index outside the list, or a stand the template lacks.
  return q >= 0 && q < static_cast<int>(_employeeList.size()) ? _employeeList[q] : nullptr;
}

glm::vec3 GeneratorModel::GetEmployeePos(int i) const {
  return i >= 0 && i < kStands ? PositionOf(employees[i]) : glm::vec3(0.0f);
}

glm::vec3 GeneratorModel::GetEmloyeePosition(int i) const {
  const EmployeeController* employee = GetEmployeeByQueueIndex(i);
  if (!employee) return GetEmployeePos(i);
  const engine::Transform& body = employee->transform();
  // The first child's position is preferred, as it can differ from that of the stand itself.
  return body.childCount() > 0 ? body.GetChild(0)->position() : body.position();
}

void GeneratorModel::AddPeopleToQueue(QueuedCustomer* people, int q) {
  // Also covers the -1 that GetQueueIndexAvailable gives when no queue is free: the customer is
  // then not added.
  if (!people || !HasQueue(q)) return;
  auto& queue = _queueList[q].peopleInQueue;
  if (static_cast<int>(queue.size()) <= MaxQueue) queue.push_back(people);
}

void GeneratorModel::AddPeople(QueuedCustomer* people) { AddPeopleToQueue(people, GetQueueIndexAvailable()); }

void GeneratorModel::SetPeopleOnEmployee(QueuedCustomer* people) {
  EmployeeController* employee = GetEmployeeByQueueIndex(GetQueueIndexAvailable());
  // Done before the add: AddPeople asks for the free queue again, and a queue already one longer
  // could change the answer and part the customer from this employee.
  if (employee) {
    employee->CustomerArrived();
    employee->peopleDispatching = people;
  }
  AddPeople(people);
}

bool GeneratorModel::CheckSlotToShop() const {
  // Uses the same bound as AddPeopleToQueue, so change both together. A shop without queues
  // answers false.
  return std::any_of(_queueList.begin(), _queueList.end(), [&](const PeopleQueue& queue) {
    return static_cast<int>(queue.peopleInQueue.size()) <= MaxQueue;
  });
}

void GeneratorModel::ReleasePeopleInQueue(int q) {
  if (!HasQueue(q) || _queueList[q].peopleInQueue.empty()) return;
  auto& queue = _queueList[q].peopleInQueue;
  QueuedCustomer* served = queue.front();
  // Removed before anyone is told to move, so that IndexInQueue already gives those behind their
  // new places.
  queue.erase(queue.begin());

  const MarketHost* host = MarketHost::Installed();
  const MarketView* view = host ? host->View() : nullptr;
  // Without a market view only one shop is assumed, so a customer at step 0 goes to checkout.
  const int builtShops = view ? view->GetShopBuildCount() : 1;
  // Steps count from 0. With 3 shops built, steps 0 and 1 lead on to another shop and step 2 leads
  // to checkout.
  if (served->ShopStep() < builtShops - 1) {
    served->SetShopStep(served->ShopStep() + 1);
    served->SearchPathToQueueShop();
  } else {
    served->SearchPathToQueueCheckout();
  }
  // Copy: a customer stepping forward may change the queue.
  const auto waiting = queue;
  for (QueuedCustomer* people : waiting) {
    if (people->IsWaitingInShopQueue()) people->GoToNextInQueue();
  }
}

// The work is spread over time, with a wait after each customer placed, so the queues are not yet
// sorted when this returns.
void GeneratorModel::SortAllPeopleInQueue() { engine().routines().Start(SortAllPeopleInQueueIE(), &gameObject()); }

// Reads the live queues at every step: customers may leave during the waits.
engine::Routine GeneratorModel::SortAllPeopleInQueueIE() {
  for (size_t q = 0; q < _queueList.size(); ++q) {
    // q is tested again here because the list of queues may have shrunk during the wait.
    for (size_t k = 0; q < _queueList.size() && k < _queueList[q].peopleInQueue.size(); ++k) {
      QueuedCustomer* people = _queueList[q].peopleInQueue[k];
      if (!people->IsInShopQueue()) continue;
      people->StandInShopQueue();
      co_await engine::Wait(0.03);
    }
  }
}

// The progress bars belong to the UI's employees' progress system; these
// are the single place the shop reaches them from.
void GeneratorModel::StartProduction(EmployeeController& employee) {
  // With no system installed, production runs on without a bar.
  if (auto* bars = EmployeesProgressSystem::Installed()) bars->Show(employee);
}

void GeneratorModel::UpdateproductionStatus(EmployeeController& employee, float progress) {
  if (auto* bars = EmployeesProgressSystem::Installed()) bars->UpdateProgress(employee, progress);
}

void GeneratorModel::EndProduction(EmployeeController& employee) {
  // Fades the bar out, unlike HideAllProgress, which drops the bars without a fade.
  if (auto* bars = EmployeesProgressSystem::Installed()) bars->Hide(employee);
}

// The shop is being replaced: its bars go at once, or they would follow
// employees that no longer exist.
void GeneratorModel::HideAllProgress() {
  auto* bars = EmployeesProgressSystem::Installed();
  if (!bars) return;
  // Must run while the employees still exist: a bar reports no employee once that object is gone,
  // so the lookup would miss it.
  for (const EmployeeController* employee : _employeeList) {
    if (employee) bars->HideEmployeee(*employee);
  }
}

}  // namespace economy
