#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace core {
class GeneratorStaticModel;
struct GeneratorSaveModel;
}  // namespace core

namespace engine {
class SceneObject;
}

namespace economy {

class QueuedCustomer;

class EmployeeController;

// A checkout lane: one cashier, one queue and a service time that falls as
// the lane levels up. An opened lane is the component on the lane's scene
// object; an unopened one is a bare record (level 0).
class CheckoutModel : public engine::Component {
 public:
  enum class ePhase { WAITING = 0, PROCESSING = 1 };

  // Reads the template's values (queue step) and finds its points.
  void Awake() override;
  void Update(float deltaTime) override { Tick(deltaTime); }

  void Init(const core::GeneratorSaveModel& save, const core::GeneratorStaticModel& data);
  // An unopened lane.
  void Init(const core::GeneratorStaticModel& data);
  void Tick(float deltaTime);

  // The same formulas as a shop's; for a lane the production is its service
  // rate in customers per minute.
  double GetCurrentProductionForLevel(int forLevel) const;
  double GetCurrentProduction() const;
  int FindProductIndexForLevel(int forLevel) const;
  int FindIndexForLevel(int forLevel) const { return FindProductIndexForLevel(forLevel); }
  float GetMultiplierForProduct(int productIndex) const;
  double GetLevelUpPrice(int forLevel) const;
  bool BuildOrLevelUp(bool updateVisuals);

  // Seconds to serve one customer, with the checkout speed research.
  float _processingDuration() const;
  // 60 / ((1 + speed research) x production), all in single precision.
  static float ProcessingDuration(float production, float multiSpeedCheckout);

  int GetQueueIndex() const;
  glm::vec3 GetCustomerPos() const;
  void AddPeopleToQueue(QueuedCustomer* people);
  void SetPeoplePos(QueuedCustomer& people) const;
  int GetOrderInQueue(const glm::vec3& position) const;
  int OffsetPositionForCustomer(const QueuedCustomer& people, int ignoredIndex) const;
  QueuedCustomer* GetFirstCustomer() const;
  void SupportCustomer(QueuedCustomer* people);
  void ReleasePeople(QueuedCustomer* people);
  // Puts every waiting customer back on its spot, one every 0.03 s.
  void SortAllPeopleInQueue();

  // The cashier's progress bar.
  void StartProduction();
  void UpdateproductionStatus(float progress);
  void EndProduction();

  ePhase _phase = ePhase::WAITING;
  float processingTimeLeft = 0;
  std::string id;
  int level = 0;
  int MaxLevel = 0;
  int MaxQueue = 0;
  engine::Transform* employees = nullptr;
  EmployeeController* _employee = nullptr;
  engine::Transform* startQueue = nullptr;
  std::vector<QueuedCustomer*> _queue;
  engine::SceneObject* boostParticle = nullptr;
  glm::vec3 offsetQueuePos{0.0f};
  QueuedCustomer* _people = nullptr;
  const core::GeneratorStaticModel* _dataModel = nullptr;
  int ProductIndex = 0;

 private:
  void EndProcessing();
  int IndexInQueue(const QueuedCustomer& people) const;
  glm::vec3 QueueHead() const;
  engine::Routine SortAllPeopleInQueueIE();
};

}  // namespace economy
