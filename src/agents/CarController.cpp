/*
 * Gives a customer car one of several bodies and puts it at the lot's spawn point. Awake gathers
 * the candidate bodies from the child objects, and CreateNormalCarView then copies the looks of a
 * random one to the visible body, so Awake has to come first.
 */
#include "agents/CarController.h"

#include "agents/CarMovementView.h"
#include "agents/MarketAccess.h"
#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace agents {

CarController* CarController::_instance = nullptr;

void CarController::Awake() {
  _instance = this;
  if (engine::Transform* body = transform().Find("body")) _bodyMeshFilter = &body->gameObject();
  bodyCarList.clear();
  if (engine::Transform* list = transform().Find("bodyCarList")) {
    for (engine::Transform* child : list->children()) bodyCarList.push_back(&child->gameObject());
  }
}

CarController::~CarController() {
  // An older car that goes away must not clear the pointer to a newer one.
  if (_instance == this) _instance = nullptr;
}

void CarController::CreateNormalCarView() {
  LoadCarMesh();
  RandomizeVisuals();
  SpawnCar();
}

void CarController::LoadCarMesh() {
  Cars.clear();
  for (engine::SceneObject* body : bodyCarList) Cars.push_back(VisualSetup{body});
}

void CarController::RandomizeVisuals() {
  if (Cars.empty()) return;
  // The upper bound is exclusive: three bodies give 0, 1 or 2.
  const int pick = engine().random().Range(0, static_cast<int>(Cars.size()));
  if (Cars[pick].Body) SetVisuals(*Cars[pick].Body);
}

void CarController::SetVisuals(const engine::SceneObject& mesh) {
  if (_bodyMeshFilter) _bodyMeshFilter->looks = mesh.looks;
}

void CarController::SpawnCar() {
  // Set by CarMovementView::Awake on the same object, hence the null check.
  if (_car) _car->gameObject().SetActive(true);
  PlaceAtSpawnPoint();
}

void CarController::Initialize() {
  goingToParking = false;
  PlaceAtSpawnPoint();
}

void CarController::PlaceAtSpawnPoint() {
  const ParkingVisualModel* parking = MarketAccess::Parking();
  if (parking && parking->CarSpawnPoint) transform().SetPosition(parking->CarSpawnPoint->position());
}

}  // namespace agents
