#include "agents/PeopleController.h"

namespace agents {

void PeopleController::PayFX() { ++payments; }

}  // namespace agents
