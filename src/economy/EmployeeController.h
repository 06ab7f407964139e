#pragma once

#include "engine/Component.h"

namespace economy {

class QueuedCustomer;

class GeneratorModel;

// A shop employee: serves the first customer of its own queue for the
// shop's production time, credits the customer with the shop's current
// production value and releases it. The shop starts it (Init), tells it when
// a customer arrives and hands its state over when the shop's object is
// replaced. A checkout cashier (template prop "isCheckoutEmployee") only
// stands there: its lane does the serving.
class EmployeeController : public engine::Component {
 public:
  enum class ePhase { NONE = 0, WAITING_PEOPLE = 1, PRODUCING = 2 };

  void Awake() override;
  void Update(float deltaTime) override { Tick(deltaTime); }

  // Serves queue `queue` of the shop on its parent, at the shop's pace.
  void Init(int queue);
  void SupportCustomer(QueuedCustomer* people);
  void CustomerArrived();
  void WaitingCustomer() { SetPhase(ePhase::WAITING_PEOPLE); }
  // Takes over the service in progress of the employee it replaces.
  void Reset(const EmployeeController& other);
  void Tick(float deltaTime);

  ePhase phase = ePhase::NONE;
  double timeToEndProduction = 0;
  double timeToProducting = 0;
  QueuedCustomer* peopleDispatching = nullptr;
  int Index = 0;
  GeneratorModel* _model = nullptr;
  int _queueIndex = 0;
  float _nextUpdateWidget = 0;
  bool isCheckoutEmployee = false;

 private:
  void SetPhase(ePhase next) { phase = next; }
  void StateProducing(float deltaTime);
  void EndProducing();
};

}  // namespace economy
