#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "economy/PeopleQueue.h"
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

// A shop: its level, product, research level and staff, the prices of its
// level-ups, employees and researches, what a customer pays here, and one
// customer queue per employee. A built shop is the component on the shop's
// scene object; an unbuilt one is a bare record (level 0) that only prices.
class GeneratorModel : public engine::Component {
 public:
  static constexpr int kStands = 5;

  // Reads the template's values (free employees, queue step).
  void Awake() override;

  // A built shop, from its saved zone.
  void Init(const core::GeneratorSaveModel& save, const core::GeneratorStaticModel& data);
  // An unbuilt shop record: level 0, no scene object.
  void Init(const core::GeneratorStaticModel& data);
  void LoadAllTransform();
  // After a hire (EmployeesBought already raised): opens the next stand.
  void NewEmployee();
  bool RefreshVisual(bool updateVisuals);
  // The product follows the level.
  bool BuildOrLevelUp(bool updateVisuals);
  // When the shop's object is replaced, the new model takes over the old
  // queues and the state of the old employees.
  void RefreshPeopleInQueue(const std::vector<PeopleQueue>& queues);
  void RefreshEmployees(const std::vector<EmployeeController*>& employees);

  // Economy.
  double GetLevelUpPrice(int forLevel) const;
  double GetLevelUpPrice() const { return GetLevelUpPrice(level); }
  bool CanLevelUp() const { return level < MaxLevel; }
  double GetCurrentProductionForLevel(int forLevel) const;
  // The money one customer pays for this shop's product.
  double GetCurrentProduction() const;
  int FindProductIndexForLevel(int forLevel) const;
  int FindIndexForLevel(int forLevel) const { return FindProductIndexForLevel(forLevel); }
  float GetMultiplierForProduct(int productIndex) const;
  float CurrentResearchLevelBonus() const;
  float GetCurrenResearchLevelBonus() const { return CurrentResearchLevelBonus(); }
  // Seconds one employee takes to serve one customer.
  double TimeToProduce() const;
  double GetTimeToProduce() const { return TimeToProduce(); }
  float ClientProcessDuration() const { return static_cast<float>(TimeToProduce()); }
  float ClientsPerMinute() const;
  double TotalProductionPerMinute() const;
  // Callers test CanLevelUpResearch first; past the end it is never affordable.
  double NextLevelResearchCost() const;
  int MaxResearchLevel() const;
  bool CanLevelUpResearch() const { return researchLevel < MaxResearchLevel(); }
  float ResearchLevelsProgress() const;
  int ProductsCount() const;
  int MaxBuyableEmployees() const;
  int MaxEmployees() const;
  int NotBoughtEmployees() const { return EmployeesGifted; }
  bool CanBuyEmployees() const;
  // The largest finite double when no more employees are for sale.
  double GetCostNextEmployee() const;
  bool IsStellar() const;
  int StellarLevel() const;
  int MaxNormalLevel() const;
  int LevelForNextProduct() const;
  float ProgressToNextProduct() const;
  float LevelProgress() const;
  double BaseValue() const;

  // Localisation keys and icon names.
  std::string NameKey() const;
  std::string DescriptionKey() const;
  std::string MissingPreviousShopKey() const;
  std::string IconName() const;
  std::string ProductNameKey() const;
  std::string ProductDescriptionKey() const;
  std::string ProductIconName() const;
  std::string ResearchNameKey() const;
  std::string ResearchDescriptionKey() const;
  std::string ResearchIconName() const;
  std::string ResearchBonusIconName() const;
  std::string ResearchMissingBuildingKey() const;

  // Queues; q is a queue index, the same as its employee's index.
  int GetQueueIndexAvailable() const;
  // Where a newcomer walks to: the end of the queue it would take.
  glm::vec3 GetCustomerPos() const;
  void SetPeoplePos(QueuedCustomer& people, int q) const;
  int GetOrderInQueue(const glm::vec3& position, int q) const;
  int OffsetPositionForCustomer(const QueuedCustomer& people, int q) const;
  QueuedCustomer* GetFirstCustomer(int q) const;
  int GetPeopleCountInQueue(int q) const;
  EmployeeController* GetEmployeeByQueueIndex(int q) const;
  glm::vec3 GetEmployeePos(int i) const;
  glm::vec3 GetEmloyeePosition(int i) const;
  // A queue may reach MaxQueue + 1: the test is "not longer than MaxQueue".
  void AddPeopleToQueue(QueuedCustomer* people, int q);
  void AddPeople(QueuedCustomer* people);
  void SetPeopleOnEmployee(QueuedCustomer* people);
  bool CheckSlotToShop() const;
  // The served customer leaves for its next shop or the checkouts.
  void ReleasePeopleInQueue(int q);
  // Puts every waiting customer back on its spot, one every 0.03 s.
  void SortAllPeopleInQueue();

  // The employees' progress bars.
  void StartProduction(EmployeeController& employee);
  void UpdateproductionStatus(EmployeeController& employee, float progress);
  void EndProduction(EmployeeController& employee);
  void HideAllProgress();

  std::string id;
  int level = 0;
  int researchLevel = 0;
  std::vector<PeopleQueue> _queueList;
  int MaxLevel = 0;
  int MaxQueue = 0;
  int ProductIndex = 0;
  std::array<engine::Transform*, kStands> employees{};
  std::vector<EmployeeController*> _employeeList;
  std::array<engine::Transform*, kStands> pointCustomer{};
  engine::Transform* manager = nullptr;
  engine::SceneObject* boostParticle = nullptr;
  int TotalEmployees = 0;
  int EmployeesBought = 0;
  int EmployeesGifted = 1;
  glm::vec3 offetQueuePos{0.0f};
  const core::GeneratorStaticModel* _dataModel = nullptr;

 private:
  void InitEmployees();
  void AddEmployee(int stand);
  bool HasQueue(int q) const { return q >= 0 && q < static_cast<int>(_queueList.size()); }
  int IndexInQueue(const QueuedCustomer& people, int q) const;
  glm::vec3 QueueHead(int q) const;
  engine::Routine SortAllPeopleInQueueIE();

  mutable int _maxNormalLevel = -1;
};

}  // namespace economy
