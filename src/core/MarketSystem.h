#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace agents {
class CarController;
class PeopleController;
class MarketVisualFeedbackSystem;
}  // namespace agents

namespace economy {
class MarketView;
}

namespace core {

// The market simulation driver: owns the market state, spawns customer
// cars on a timer and books the money customers pay at the checkouts.
class MarketSystem : public engine::Component {
 public:
  static MarketSystem* _instance;

  void Awake() override;
  ~MarketSystem() override;

  // Builds the market from the save and enables car spawning.
  void Init();
  void Tick(float deltaTime);

  // A customer has been served at a checkout lane: pays what it carries.
  void CheckOut(agents::PeopleController& people);
  void AddMoney(double amount, const glm::vec3& position);
  void AddGems(int amount);
  double GetMoney() const;

  // What one customer pays: its cash times the tax research and the video
  // boost factors. Each factor is summed in single precision, then the
  // products are taken in double, left to right.
  static double CheckoutAmount(double cash, float increaseCityEarning, float doubleMoney);

  void CalculateProduct(float tick);
  void ProduceCar();
  void CreateNewCarWithPeopleParked();

  bool IsCarSpawnEnabled = false;
  float timeToEndProduction = 0;
  economy::MarketView* _view = nullptr;
  std::string _carTemplate;
  std::vector<agents::CarController*> _carSystemList;
  std::vector<agents::PeopleController*> _peopleSystemList;
  agents::MarketVisualFeedbackSystem* VisualFeedback = nullptr;

  // Running totals for the headless summary and play tests.
  struct Statistics {
    long long carsCreated = 0;
    long long customersServed = 0;
    double paidTotal = 0;
    // Customers sent home without paying (a shop had no room).
    long long customersUnpaid = 0;
    // Cars and customers that made no progress for a minute.
    long long agentsStuck = 0;
  };
  Statistics statistics;
};

}  // namespace core
