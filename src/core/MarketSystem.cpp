/*
 * Runs a countdown that spawns cars, and turns the cash a customer carries into market money. Each
 * tick either lowers the countdown or, once it has run out and the parking queue has room, creates
 * a car and restarts it. Checkout works apart from that timer and ends in the view, which holds
 * the money and gems.
 */
#include "core/MarketSystem.h"

#include "agents/CarController.h"
#include "agents/MarketVisualFeedbackSystem.h"
#include "agents/ParkingVisualModel.h"
#include "agents/PeopleController.h"
#include "core/GamePlaySytem.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace core {

MarketSystem* MarketSystem::_instance = nullptr;

void MarketSystem::Awake() { _instance = this; }

MarketSystem::~MarketSystem() {
  // A later `Awake` may have put another instance here; destroying the older one must not clear
  // it.
  if (_instance == this) _instance = nullptr;
}

void MarketSystem::Init() {
  if (_view) _view->Init();
  IsCarSpawnEnabled = true;
}

void MarketSystem::Tick(float deltaTime) { CalculateProduct(deltaTime); }

void MarketSystem::CalculateProduct(float tick) {
  if (timeToEndProduction > 0) {
    // The tick that uses up the countdown returns as well, so the car comes on the next tick at
    // the earliest.
    timeToEndProduction -= tick;
    return;
  }
  if (!IsCarSpawnEnabled || !_view || !_view->_parkingVisualModel) return;
  // The countdown stays spent while the queue is full, so a car follows on the first tick that
  // finds room.
  if (_view->_parkingVisualModel->QueueFull()) return;
  ProduceCar();
}

void MarketSystem::ProduceCar() {
  // The countdown restarts even if no car came of this, so a bad template is retried once per
  // interval, not every tick. The view and its parking model must be set, as `CalculateProduct`
  // checks.
  CreateNewCarWithPeopleParked();
  // The overshoot below zero is dropped: the interval counts from this frame.
  timeToEndProduction = _view->_parkingVisualModel->_timeToProduce();
}

void MarketSystem::CreateNewCarWithPeopleParked() {
  engine::SceneObject* car = engine().scene().Instantiate(_carTemplate);
  if (!car) return;  // the loader has logged the missing template
  ++statistics.carsCreated;
  auto* controller = car->GetComponent<agents::CarController>();
  if (!controller) {
    engine::Log::Error("The car template \"" + _carTemplate + "\" has no CarController; the car is dropped");
    engine().scene().Destroy(car);
    return;
  }
  controller->CreateNormalCarView();
  _carSystemList.push_back(controller);
}

double MarketSystem::CheckoutAmount(double cash, float increaseCityEarning, float doubleMoney) {
  const float cityFactor = 1.0f + increaseCityEarning;
  const float videoFactor = 1.0f + doubleMoney;
  // Cash 100 with 0.5 and 1 pays 100 * 1.5 * 2 = 300; two zeros leave the cash unchanged.
  return cash * static_cast<double>(cityFactor) * static_cast<double>(videoFactor);
}

void MarketSystem::CheckOut(agents::PeopleController& people) {
  people.PayFX();
  const double cash = people.accumulatedCash;
  const GamePlaySytem* root = GamePlaySytem::instance;
  const double amount =
      root ? CheckoutAmount(cash, root->_increaseCityEarning, root->_doubleMoney) : CheckoutAmount(cash, 0, 0);
  ++statistics.customersServed;
  statistics.paidTotal += amount;
  AddMoney(amount, people.transform().position());
}

void MarketSystem::AddMoney(double amount, const glm::vec3& position) {
  if (!_view) return;
  _view->money += amount;
  if (VisualFeedback) VisualFeedback->ShowMoneyFeedback(amount, position);
}

void MarketSystem::AddGems(int amount) {
  if (_view) _view->gems += amount;
}

double MarketSystem::GetMoney() const { return _view ? _view->money : 0; }

}  // namespace core
