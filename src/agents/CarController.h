#pragma once

#include <vector>

#include "agents/VisualSetup.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace agents {

class CarMovementView;

// A customer car: its look and its creation. Its route is the job of the
// CarMovementView on the same object.
class CarController : public engine::Component {
 public:
  enum class eStatus { NONE = 0, GOING_TO_PARKING = 1, WAITING_TO_RETURN_PEOPLE = 2, EXITTING = 3 };

  // The last car created.
  static CarController* _instance;

  // Finds the body and its alternative looks (the children of
  // "bodyCarList").
  void Awake() override;
  ~CarController() override;

  // Right after the car is made from its template: a random body, then the
  // car appears at the lot's spawn point and drives in with its customer.
  void CreateNormalCarView();
  void SetVisuals(const engine::SceneObject& mesh);
  void Initialize();
  void StartParking() { Status = eStatus::GOING_TO_PARKING; }
  // Kept for the scene's wiring; they do nothing.
  void GoToParkingSlot() {}
  void SpawnPerson() {}

  eStatus Status = eStatus::NONE;
  bool hasParking = false;
  bool goingToParking = false;
  CarMovementView* _car = nullptr;
  std::vector<VisualSetup> Cars;
  std::vector<engine::SceneObject*> bodyCarList;
  engine::SceneObject* _bodyMeshFilter = nullptr;

 private:
  void LoadCarMesh();
  void RandomizeVisuals();
  void SpawnCar();
  void PlaceAtSpawnPoint();
};

}  // namespace agents
