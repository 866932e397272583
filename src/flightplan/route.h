#pragma once

#include <string>
#include <vector>

#include "navdb/route_segment.h"

// One piece of the route between the SID and the STAR: along an airway, or "DIRECT" to a point.
struct Route {
    std::string WaypointFromIdentifier;
    std::string RouteIdentifier;
    std::string WaypointToIdentifier;
    std::vector<RouteSegment> Segments;  // in flight order
};

// The segment with which the pieces end; null when none of them has a segment.
const RouteSegment* LastRouteSegment(const std::vector<Route>& routes);
