#include "agents/CarController.h"

namespace agents {

void CarController::CreateNormalCarView() { created = true; }

}  // namespace agents
