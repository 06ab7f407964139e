/*
 * Reads the spawn point afresh on each call, so it gives the origin until the lot's Init has found
 * it.
 */
#include "agents/ParkingController.h"

#include "agents/ParkingVisualModel.h"
#include "engine/SceneObject.h"

namespace agents {

glm::vec3 ParkingController::CarSpawnPoint() const {
  const auto* parking = gameObject().GetComponent<ParkingVisualModel>();
  return parking && parking->CarSpawnPoint ? parking->CarSpawnPoint->position() : glm::vec3(0.0f);
}

}  // namespace agents
