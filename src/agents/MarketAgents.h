#pragma once

#include <string>
#include <vector>

#include "agents/CheckoutWaitingLine.h"
#include "economy/MarketWorld.h"

namespace economy {
class MarketView;
}

namespace agents {

class CarController;
class CustomerMilestones;
class MarketVisualModel;
class ParkingVisualModel;
class PeopleController;

// The living side of the market: the parking lot and the building the
// agents move through, the cars and customers alive, and the running
// totals the headless summary and the play tests read. The market driver
// owns one and installs it for MarketAccess; the market state reaches it
// as its MarketWorld.
class MarketAgents : public economy::MarketWorld {
 public:
  struct Statistics {
    long long carsCreated = 0;
    long long customersServed = 0;
    double paidTotal = 0;
    // Customers sent home without paying (a shop had no room).
    long long customersUnpaid = 0;
    // Cars and customers that made no progress for a minute.
    long long agentsStuck = 0;
  };

  economy::ParkingLot& AttachParkingLot(engine::SceneObject& lot, const core::GeneratorSaveModel& saved,
                                        const core::GeneratorStaticModel& record) override;
  void AttachBuilding(engine::SceneObject& building) override;
  engine::Transform* ZoneTransform(const std::string& zone) const override;
  void ResetParking() override;

  // The market state the agents serve; null until the driver sets it.
  economy::MarketView* View() const { return _view; }
  void SetView(economy::MarketView* view) { _view = view; }
  // The lot and the building of the market now; null before they are built.
  ParkingVisualModel* Parking() const;
  MarketVisualModel* Building() const { return _building; }

  const std::vector<CarController*>& Cars() const { return _cars; }
  const std::vector<PeopleController*>& Customers() const { return _customers; }
  void AddCar(CarController* car) { _cars.push_back(car); }
  void RemoveCar(const CarController* car);
  void AddCustomer(PeopleController* customer) { _customers.push_back(customer); }
  void RemoveCustomer(const PeopleController* customer);

  // The premium research that makes customers walk faster, as a fraction.
  float ClientSpeedBonus() const { return _clientSpeedBonus; }
  void SetClientSpeedBonus(float bonus) { _clientSpeedBonus = bonus; }

  // Customers waiting for room at a checkout lane.
  CheckoutWaitingLine& WaitingLine() { return _waitingLine; }

  // The first-run hints' view of the customers; null when none listens.
  CustomerMilestones* milestones = nullptr;

  Statistics statistics;

 private:
  economy::MarketView* _view = nullptr;
  MarketVisualModel* _building = nullptr;
  std::vector<CarController*> _cars;
  std::vector<PeopleController*> _customers;
  float _clientSpeedBonus = 0;
  CheckoutWaitingLine _waitingLine;
};

}  // namespace agents
