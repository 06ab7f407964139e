/*
 * Runs one checkout lane: its queue and the countdown for the customer being served.
 * SupportCustomer starts the countdown, Tick runs it down, and EndProcessing passes the customer
 * to the installed MarketHost and then releases it, which lets those behind move up. Places are
 * not stored but follow from the order in _queue, one offsetQueuePos apart from the head
 * backwards. Init must come before the formulas, which read through _dataModel. The queue holds
 * plain pointers and does not own the customers.
 */
#include "economy/CheckoutModel.h"

#include <algorithm>
#include <cmath>

#include "core/GeneratorSaveModel.h"
#include "core/GeneratorStaticModel.h"
#include "economy/EmployeeController.h"
#include "economy/EmployeesProgressSystem.h"
#include "economy/MarketHost.h"
#include "economy/QueuedCustomer.h"
#include "economy/TemplateValues.h"
#include "economy/ZoneFormulas.h"
#include "engine/Engine.h"

namespace economy {
namespace {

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
    // Makes the employee's own Tick return at once, since the lane keeps the service time itself.
    _employee->isCheckoutEmployee = true;
  }
}

// Progress comes from the save, limits from the game data. The address of data is kept, so the
// record must outlive the lane.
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
  // CheckoutSystem takes level 0 to mean an unopened lane.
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
    // The bar shows the share of time left: 1.5 s of 6 s gives 0.25. The duration is worked out
    // again each tick, so a changed production rate shifts the bar but not the time left.
    UpdateproductionStatus(processingTimeLeft / _processingDuration());
    return;
  }
  EndProcessing();
}

void CheckoutModel::EndProcessing() {
  // Set before the release below, so that a SupportCustomer call made during it is not
  // overwritten.
  _phase = ePhase::WAITING;
  EndProduction();
  QueuedCustomer* served = _people;
  if (!served) return;
  // Checkout comes before the release, while the customer is still in the queue and has not been
  // sent to the exit.
  if (MarketHost* host = MarketHost::Installed()) host->CheckOut(*served);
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

double CheckoutModel::GetLevelUpPrice(int forLevel) const { return ZoneFormulas::LevelUpPrice(*_dataModel, forLevel); }

bool CheckoutModel::BuildOrLevelUp(bool /*updateVisuals*/) {
  // Brings ProductIndex in line with the level already set; the level itself does not change here.
  ProductIndex = FindProductIndexForLevel(level);
  return false;
}

float CheckoutModel::ProcessingDuration(float production, float multiSpeedCheckout) {
  // A production of 10 per minute with a bonus of 0.5 gives 60 / (1.5 x 10) = 4 seconds.
  return 60.0f / ((1.0f + multiSpeedCheckout) * production);
}

float CheckoutModel::_processingDuration() const {
  const MarketHost* host = MarketHost::Installed();
  return ProcessingDuration(static_cast<float>(GetCurrentProduction()), host ? host->MultiSpeedCheckout() : 0.0f);
}

// --- Queue -----------------------------------------------------------------

glm::vec3 CheckoutModel::QueueHead() const { return startQueue ? startQueue->position() : glm::vec3(0.0f); }

int CheckoutModel::IndexInQueue(const QueuedCustomer& people) const {
  const auto found = std::find(_queue.begin(), _queue.end(), &people);
  return found == _queue.end() ? -1 : static_cast<int>(found - _queue.begin());
}

// The place a newcomer would take, counted from 0: with MaxQueue 4, three waiting give 3 and four
// give -1.
int CheckoutModel::GetQueueIndex() const {
  const int length = static_cast<int>(_queue.size());
  return length < MaxQueue ? length : -1;
}

// The spot for the next to join, so ask before AddPeopleToQueue. With the head at z 10, a step of
// 2 and three queued, it is z 4.
glm::vec3 CheckoutModel::GetCustomerPos() const {
  return QueueHead() - offsetQueuePos * static_cast<float>(_queue.size());
}

void CheckoutModel::AddPeopleToQueue(QueuedCustomer* people) {
  // A null or a customer beyond MaxQueue is dropped without notice; GetQueueIndex tells beforehand
  // whether there is room.
  if (people && static_cast<int>(_queue.size()) < MaxQueue) _queue.push_back(people);
}

void CheckoutModel::SetPeoplePos(QueuedCustomer& people) const {
  // The customer must already be queued, as the index -1 would place it one step ahead of the
  // head.
  people.QueueTransform().SetPosition(QueueHead() - offsetQueuePos * static_cast<float>(IndexInQueue(people)));
}

// Halves round to the even neighbour.
int CheckoutModel::GetOrderInQueue(const glm::vec3& position) const {
  if (offsetQueuePos.z == 0.0f) return 0;
  // Only z is measured. With the head at 10 and a step of 2, z 5 gives 2.5 and so 2, while z 3
  // gives 3.5 and so 4.
  return static_cast<int>(std::nearbyint((QueueHead().z - position.z) / offsetQueuePos.z));
}

int CheckoutModel::OffsetPositionForCustomer(const QueuedCustomer& people, int /*ignoredIndex*/) const {
  const int fromPosition = GetOrderInQueue(people.QueueTransform().position());
  const int inQueue = IndexInQueue(people);
  // How many places the customer can move up: standing at place 3 with index 1 gives 2.
  return inQueue < fromPosition ? fromPosition - inQueue : 0;
}

QueuedCustomer* CheckoutModel::GetFirstCustomer() const { return _queue.empty() ? nullptr : _queue.front(); }

void CheckoutModel::SupportCustomer(QueuedCustomer* people) {
  _people = people;
  _phase = ePhase::PROCESSING;
  // The time is fixed at the start of service; a later level-up counts from the next customer on.
  processingTimeLeft = _processingDuration();
  StartProduction();
}

void CheckoutModel::ReleasePeople(QueuedCustomer* people) {
  // Removed before anyone is told, so the customers notified below already see their new indexes.
  _queue.erase(std::remove(_queue.begin(), _queue.end(), people), _queue.end());
  if (people) people->GoToExit();
  // A copy, because the calls in the loop may change _queue and would invalidate its iterators.
  const auto waiting = _queue;
  for (QueuedCustomer* queued : waiting) {
    if (queued->IsWaitingInCheckoutQueue()) {
      queued->GoToNextInQueueCheckout();
    }
  }
}

void CheckoutModel::SortAllPeopleInQueue() { engine().routines().Start(SortAllPeopleInQueueIE(), &gameObject()); }

// Reads the live queue at every step: customers may leave during the waits.
engine::Routine CheckoutModel::SortAllPeopleInQueueIE() {
  for (size_t k = 0; k < _queue.size(); ++k) {
    // Fetched again after each wait and not kept across it, so a customer who left meanwhile is
    // not touched.
    QueuedCustomer* people = _queue[k];
    if (!people->IsInCheckoutQueue()) continue;
    people->StandInCheckoutQueue();
    co_await engine::Wait(0.03);
  }
}

// The cashier's progress bar belongs to the UI's employees' progress
// system; these are the single place the lane reaches it from.
void CheckoutModel::StartProduction() {
  auto* bars = EmployeesProgressSystem::Installed();
  // Without a progress system or a cashier no bar is shown, and the service runs on just the same.
  if (bars && _employee) bars->Show(*_employee);
}

void CheckoutModel::UpdateproductionStatus(float progress) {
  auto* bars = EmployeesProgressSystem::Installed();
  if (bars && _employee) bars->UpdateProgress(*_employee, progress);
}

void CheckoutModel::EndProduction() {
  auto* bars = EmployeesProgressSystem::Installed();
  if (bars && _employee) bars->Hide(*_employee);
}

}  // namespace economy
