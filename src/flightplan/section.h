#pragma once

#include <cstdint>

// The part of the plan that a row belongs to, by the numbers that gauges see.
enum class Section : int32_t {
    Departure = 0,
    Sid = 1,
    Route = 2,
    Star = 3,
    ApproachTransition = 4,
    FinalApproach = 5,
    Destination = 6,
    MissedApproach = 7,
    User = 8,
    AircraftPoint = 9,
    WholePlan = 10,  // of a rebuild only, never of a row
};
