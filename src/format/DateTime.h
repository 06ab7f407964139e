#pragma once

#include <chrono>

namespace format {

// Dates carry no time zone: plain calendar values, as precise as a
// microsecond. What they mean (UTC or local) is the caller's business.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;
using TimeSpan = std::chrono::microseconds;
using DayOfWeek = std::chrono::weekday;

}  // namespace format
