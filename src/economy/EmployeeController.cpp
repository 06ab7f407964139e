/*
 * Times an employee's service of a customer and reports it to the GeneratorModel found above it in
 * the scene. Init looks up that model and the duration, so it comes before SupportCustomer, which
 * starts the countdown. When Tick has run it down, EndProducing credits the customer and releases
 * the queue.
 */
#include "economy/EmployeeController.h"

#include "economy/GeneratorModel.h"
#include "economy/QueuedCustomer.h"
#include "engine/SceneObject.h"

namespace economy {

void EmployeeController::Awake() {
  // The current value is the default, so a flag set earlier survives when the property is absent.
  isCheckoutEmployee = gameObject().props.value("isCheckoutEmployee", isCheckoutEmployee);
}

void EmployeeController::Init(int queue) {
  _queueIndex = queue;
  _model = gameObject().GetComponentInParent<GeneratorModel>();
  const double duration = _model ? _model->GetTimeToProduce() : 0;
  timeToProducting = duration;
  timeToEndProduction = duration;
  SetPhase(ePhase::WAITING_PEOPLE);
}

void EmployeeController::SupportCustomer(QueuedCustomer* people) {
  CustomerArrived();
  peopleDispatching = people;
}

void EmployeeController::CustomerArrived() {
  SetPhase(ePhase::PRODUCING);
  if (_model) _model->StartProduction(*this);
  _nextUpdateWidget = 0.1f;
}

// Takes over the running service only; the queue index, model and full duration stay this
// employee's own.
void EmployeeController::Reset(const EmployeeController& other) {
  timeToEndProduction = other.timeToEndProduction;
  peopleDispatching = other.peopleDispatching;
  SetPhase(other.phase);
  if (phase == ePhase::PRODUCING && _model) _model->StartProduction(*this);
}

void EmployeeController::Tick(float deltaTime) {
  // CheckoutModel times the cashiers.
  if (isCheckoutEmployee) return;
  switch (phase) {
    case ePhase::PRODUCING: StateProducing(deltaTime); break;
    case ePhase::NONE:
    case ePhase::WAITING_PEOPLE: break;
  }
}

void EmployeeController::StateProducing(float deltaTime) {
  timeToEndProduction -= deltaTime;
  if (timeToEndProduction > 0) {
    if (_model) {
      _model->UpdateproductionStatus(*this,
                                     static_cast<float>(timeToEndProduction) / static_cast<float>(timeToProducting));
    }
    return;
  }
  EndProducing();
}

void EmployeeController::EndProducing() {
  SetPhase(ePhase::WAITING_PEOPLE);
  timeToEndProduction = timeToProducting;
  if (!_model) return;
  // The one served is always the queue's first: credit it before it goes.
  if (peopleDispatching) peopleDispatching->AddValue(_model->GetCurrentProduction());
  // Cleared before the release, so a customer assigned during that call is not wiped.
  peopleDispatching = nullptr;
  _model->ReleasePeopleInQueue(_queueIndex);
  _model->EndProduction(*this);
}

}  // namespace economy
