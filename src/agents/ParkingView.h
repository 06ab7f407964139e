#pragma once

#include "economy/GeneratorViewBase.h"

namespace agents {

// The parking lot's zone view; the lot's looks come from its template.
class ParkingView : public economy::GeneratorViewBase {};

}  // namespace agents
