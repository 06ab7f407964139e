#include "economy/CheckoutModel.h"

#include <algorithm>
#include <cmath>

#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "core/GamePlaySytem.h"
#include "core/GeneratorSaveModel.h"
#include "core/GeneratorStaticModel.h"
#include "core/MarketSystem.h"
#include "economy/EmployeeController.h"
#include "economy/TemplateValues.h"
#include "economy/ZoneFormulas.h"
#include "engine/Engine.h"

namespace economy {
namespace {

using Status = agents::PeopleController::eStatus;

// Names of the lane template's points.
constexpr const char* kCashierStand = "cashier";
constexpr const char* kQueueHead = "startQueue";
constexpr const char* kBoostParticle = "FX_BoosterCashier";

}  // namespace

void CheckoutModel::Awake() {
  offsetQueuePos = TemplateValues::Vec3(gameObject(), "offsetQueuePos", offsetQueuePos);
  employees = transform().FindDeep(kCashierStand);
  startQueue = transform().FindDeep(kQueueHead);
  engine::Transform* particle = transform().FindDeep(kBoostParticle);
  boostParticle = particle ? &particle->gameObject() : nullptr;
  if (employees) {
    _employee = employees->gameObject().GetComponent<EmployeeController>();
    if (!_employee) _employee = &employees->gameObject().AddComponent<EmployeeController>();
    _employee->isCheckoutEmployee = true;
  }
}

void CheckoutModel::Init(const core::GeneratorSaveModel& save, const core::GeneratorStaticModel& data) {
  _dataModel = &data;
  level = save.level;
  ProductIndex = save.productIndex;
  id = data.id;
  MaxQueue = data.max_queue;
  MaxLevel = data.max_level;
  _phase = ePhase::WAITING;
}

void CheckoutModel::Init(const core::GeneratorStaticModel& data) {
  level = 0;
  _dataModel = &data;
  id = data.id;
  MaxQueue = data.max_queue;
  MaxLevel = data.max_level;
}

void CheckoutModel::Tick(float deltaTime) {
  if (_phase != ePhase::PROCESSING) return;
  processingTimeLeft -= deltaTime;
  if (processingTimeLeft > 0) {
    UpdateproductionStatus(processingTimeLeft / _processingDuration());
    return;
  }
  EndProcessing();
}

void CheckoutModel::EndProcessing() {
  _phase = ePhase::WAITING;
  EndProduction();
  agents::PeopleController* served = _people;
  if (!served) return;
  if (core::MarketSystem::_instance) core::MarketSystem::_instance->CheckOut(*served);
  ReleasePeople(served);
}

// --- Economy ---------------------------------------------------------------

double CheckoutModel::GetCurrentProductionForLevel(int forLevel) const {
  return ZoneFormulas::ProductionForLevel(*_dataModel, forLevel);
}

double CheckoutModel::GetCurrentProduction() const {
  return GetCurrentProductionForLevel(level) * GetMultiplierForProduct(FindProductIndexForLevel(level));
}

int CheckoutModel::FindProductIndexForLevel(int forLevel) const {
  return ZoneFormulas::ProductIndexForLevel(*_dataModel, forLevel);
}

float CheckoutModel::GetMultiplierForProduct(int productIndex) const {
  return ZoneFormulas::MultiplierForProduct(*_dataModel, productIndex);
}

double CheckoutModel::GetLevelUpPrice(int forLevel) const {
  return ZoneFormulas::LevelUpPrice(*_dataModel, forLevel);
}

bool CheckoutModel::BuildOrLevelUp(bool /*updateVisuals*/) {
  ProductIndex = FindProductIndexForLevel(level);
  return false;
}

float CheckoutModel::ProcessingDuration(float production, float multiSpeedCheckout) {
  return 60.0f / ((1.0f + multiSpeedCheckout) * production);
}

float CheckoutModel::_processingDuration() const {
  const core::GamePlaySytem* root = core::GamePlaySytem::instance;
  return ProcessingDuration(static_cast<float>(GetCurrentProduction()), root ? root->_multiSpeedCheckout : 0.0f);
}

// --- Queue -----------------------------------------------------------------

glm::vec3 CheckoutModel::QueueHead() const { return startQueue ? startQueue->position() : glm::vec3(0.0f); }

int CheckoutModel::IndexInQueue(const agents::PeopleController& people) const {
  const auto found = std::find(_queue.begin(), _queue.end(), &people);
  return found == _queue.end() ? -1 : static_cast<int>(found - _queue.begin());
}

int CheckoutModel::GetQueueIndex() const {
  const int length = static_cast<int>(_queue.size());
  return length < MaxQueue ? length : -1;
}

glm::vec3 CheckoutModel::GetCustomerPos() const {
  return QueueHead() - offsetQueuePos * static_cast<float>(_queue.size());
}

void CheckoutModel::AddPeopleToQueue(agents::PeopleController* people) {
  if (people && static_cast<int>(_queue.size()) < MaxQueue) _queue.push_back(people);
}

void CheckoutModel::SetPeoplePos(agents::PeopleController& people) const {
  people.transform().SetPosition(QueueHead() - offsetQueuePos * static_cast<float>(IndexInQueue(people)));
}

// Halves round to the even neighbour.
int CheckoutModel::GetOrderInQueue(const glm::vec3& position) const {
  if (offsetQueuePos.z == 0.0f) return 0;
  return static_cast<int>(std::nearbyint((QueueHead().z - position.z) / offsetQueuePos.z));
}

int CheckoutModel::OffsetPositionForCustomer(const agents::PeopleController& people, int /*ignoredIndex*/) const {
  const int fromPosition = GetOrderInQueue(people.transform().position());
  const int inQueue = IndexInQueue(people);
  return inQueue < fromPosition ? fromPosition - inQueue : 0;
}

agents::PeopleController* CheckoutModel::GetFirstCustomer() const { return _queue.empty() ? nullptr : _queue.front(); }

void CheckoutModel::SupportCustomer(agents::PeopleController* people) {
  _people = people;
  _phase = ePhase::PROCESSING;
  processingTimeLeft = _processingDuration();
  StartProduction();
}

void CheckoutModel::ReleasePeople(agents::PeopleController* people) {
  _queue.erase(std::remove(_queue.begin(), _queue.end(), people), _queue.end());
  if (people && people->peopleView) people->peopleView->GoToExit();
  const auto waiting = _queue;
  for (agents::PeopleController* queued : waiting) {
    if (queued->status == Status::WAITING_IN_CHECKOUT_QUEUE && queued->peopleView) {
      queued->peopleView->GoToNextInQueueCheckout();
    }
  }
}

void CheckoutModel::SortAllPeopleInQueue() { engine().routines().Start(SortAllPeopleInQueueIE(), &gameObject()); }

// Reads the live queue at every step: customers may leave during the waits.
engine::Routine CheckoutModel::SortAllPeopleInQueueIE() {
  for (size_t k = 0; k < _queue.size(); ++k) {
    agents::PeopleController* people = _queue[k];
    const bool inQueue = people->status == Status::WAY_TO_CHECKOUT_QUEUE ||
                         people->status == Status::WAITING_IN_CHECKOUT_QUEUE ||
                         people->status == Status::EDITTING_POS_IN_CHECKOUT_QUEUE;
    if (!inQueue || !people->peopleView) continue;
    people->peopleView->StandInCheckoutQueue();
    co_await engine::Wait(0.03);
  }
}

// The cashier's progress bar belongs to the UI; it shows once the UI's
// employees' progress system exists. These are the single place the lane
// reaches it from.
void CheckoutModel::StartProduction() {}
void CheckoutModel::UpdateproductionStatus(float /*progress*/) {}
void CheckoutModel::EndProduction() {}

}  // namespace economy
