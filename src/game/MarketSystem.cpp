/*
 * Runs the market on top of the agents in _agents and the state in _view, both of which Bind
 * connects before Init loads the state and lets cars in. Each Tick counts the production timer
 * down and, once it has run out, turns the car template into a parked customer car. At the other
 * end, CheckOut turns a customer's cash into money in the view, along with statistics and feedback
 * on the screen. Calls for the catalogue, saves and bonuses pass through to the game root, with
 * neutral answers when there is none.
 */
#include "game/MarketSystem.h"

#include "agents/CarController.h"
#include "agents/MarketAccess.h"
#include "agents/MarketVisualFeedbackSystem.h"
#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "economy/QueuedCustomer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GamePlaySytem.h"
#include "ui/UISystem.h"

namespace game {

MarketSystem* MarketSystem::_instance = nullptr;

void MarketSystem::Awake() {
  _instance = this;
  economy::MarketHost::Install(this);
  agents::MarketAccess::Install(&_agents);
}

// The pointer is cleared only if it still names this market, so destroying an older market after a
// newer one has awakened leaves the newer one in place.
MarketSystem::~MarketSystem() {
  if (_instance == this) _instance = nullptr;
  economy::MarketHost::Uninstall(this);
  agents::MarketAccess::Uninstall(&_agents);
}

// Links both ways: the agents get the view, and the view gets the agents as its world. Only
// pointers are kept here, so all three arguments must stay alive while the market uses them.
void MarketSystem::Bind(GamePlaySytem* root, economy::MarketView& view, agents::MarketVisualFeedbackSystem* feedback) {
  _root = root;
  _view = &view;
  _visualFeedback = feedback;
  _agents.SetView(&view);
  view.SetWorld(&_agents);
}

void MarketSystem::Init() {
  if (_view) {
    _view->Init();
    // Income is measured from this moment, so time that passed before the market was built does
    // not count.
    _view->checkoutIncome.Restart(engine().time());
  }
  IsCarSpawnEnabled = true;
}

void MarketSystem::Tick(float deltaTime) { CalculateProduct(deltaTime); }

// --- What the market state asks of the game -----------------------------------

const core::DataJsonSystem::Catalogue& MarketSystem::Catalogue() const {
  // A static object, because the caller gets a reference that must stay valid after the return.
  static const core::DataJsonSystem::Catalogue kNone;
  return _root ? _root->catalogue() : kNone;
}

core::SaveModel MarketSystem::LoadSave() {
  if (!_root) return {};
  return _root->saveSystem().LoadMarketView(_root->catalogue());
}

void MarketSystem::Save() {
  if (_root) _root->Save();
}

float MarketSystem::MultiSpeedCheckout() const { return _root ? _root->multiSpeedCheckout() : 0.0f; }
float MarketSystem::ReduceSalaryCost() const { return _root ? _root->reduceSalaryCost() : 0.0f; }
float MarketSystem::ReduceCashierCost() const { return _root ? _root->reduceCashierCost() : 0.0f; }

// --- Cars ------------------------------------------------------------------------

void MarketSystem::CalculateProduct(float tick) {
  // With 0.5 left and a tick of 0.6 the timer falls to -0.1 and this call still returns; the next
  // one may spawn. While the queue is full the timer stays run out, so a car comes on the first
  // tick with room.
  if (timeToEndProduction > 0) {
    timeToEndProduction -= tick;
    return;
  }
  if (!IsCarSpawnEnabled || !_agents.Parking()) return;
  if (_agents.Parking()->QueueFull()) return;
  ProduceCar();
}

void MarketSystem::ProduceCar() {
  CreateNewCarWithPeopleParked();
  // The overshoot below zero is dropped: the interval counts from this frame.
  timeToEndProduction = _agents.Parking()->_timeToProduce();
}

void MarketSystem::CreateNewCarWithPeopleParked() {
  engine::SceneObject* car = engine().scene().Instantiate(_carTemplate);
  if (!car) return;  // the loader has logged the missing template
  ++_agents.statistics.carsCreated;
  auto* controller = car->GetComponent<agents::CarController>();
  if (!controller) {
    engine::Log::Error("The car template \"" + _carTemplate + "\" has no CarController; the car is dropped");
    engine().scene().Destroy(car);
    return;
  }
  controller->CreateNormalCarView();
  _agents.AddCar(controller);
}

// --- Money -----------------------------------------------------------------------

double MarketSystem::CheckoutAmount(double cash, float increaseCityEarning, float doubleMoney) {
  // A cash of 100 with an earning bonus of 0.5 and a video bonus of 1 gives 100 * 1.5 * 2 = 300;
  // zero bonuses leave the cash as it is.
  const float cityFactor = 1.0f + increaseCityEarning;
  const float videoFactor = 1.0f + doubleMoney;
  return cash * static_cast<double>(cityFactor) * static_cast<double>(videoFactor);
}

void MarketSystem::CheckOut(economy::QueuedCustomer& customer) {
  customer.PayFX();
  const double cash = customer.AccumulatedCash();
  const double amount =
      _root ? CheckoutAmount(cash, _root->increaseCityEarning(), _root->doubleMoney()) : CheckoutAmount(cash, 0, 0);
  ++_agents.statistics.customersServed;
  _agents.statistics.paidTotal += amount;
  if (_view) _view->checkoutIncome.Record(amount, engine().time());
  // Taken once, so the money feedback and the coins start from the same place.
  const glm::vec3 position = customer.QueueTransform().position();
  AddMoney(amount, position);
  if (_root && _root->_UISytem) _root->_UISytem->ShowPaymentCoins(position);
}

void MarketSystem::AddMoney(double amount, const glm::vec3& position) {
  if (!_view) return;
  _view->money += amount;
  if (_visualFeedback) _visualFeedback->ShowMoneyFeedback(amount, position);
}

void MarketSystem::AddGems(int amount) {
  if (_view) _view->gems += amount;
}

double MarketSystem::GetMoney() const { return _view ? _view->money : 0; }

}  // namespace game
