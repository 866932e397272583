// The few places in the generated world that are not left to chance.
#pragma once

#include "geo/point_lat_lon.h"

struct Hub {
    const char* Identifier;
    PointLatLon Position;
};

// The two busiest airports.
inline constexpr Hub kDepartureHub{"EHUB", {51.2, 4.1}};
inline constexpr Hub kArrivalHub{"LHUB", {39.6, 28.4}};

// One after the other, these lead from near the one hub to near the other.
inline constexpr const char* kTrunkAirways[] = {"UX1", "UX2", "UX3"};
