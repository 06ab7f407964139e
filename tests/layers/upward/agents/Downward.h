#pragma once
// Reaching down is what every folder does.
#include "economy/MarketView.h"

inline int Down() { return core::kValue + economy::kOther; }
