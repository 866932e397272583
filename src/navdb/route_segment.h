#pragma once

#include <cstdint>
#include <string>

#include "geo/point_lat_lon.h"

struct RouteFix {
    std::string Identifier;
    PointLatLon Position;
};

// The stretch of an airway between two neighbouring fixes, flown from Waypoint1 to Waypoint2.
struct RouteSegment {
    RouteFix Waypoint1;
    RouteFix Waypoint2;
    int32_t InboundCourse = 0;
    int32_t OutboundCourse = 0;
    double Distance = 0;  // nautical miles
};
