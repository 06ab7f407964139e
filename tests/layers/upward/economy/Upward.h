#pragma once
// A shop that reaches up to the customers: each of these lines must be caught.
#include "agents/PeopleController.h"

namespace game {
class MarketSystem;
}

inline int Reach() { return agents::kCount + game::kOther; }
