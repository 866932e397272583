#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "flightplan/flight_plan_waypoint.h"
#include "flightplan/route.h"
#include "legs/waypoint_type.h"
#include "navdb/points.h"

// What the plan is made of, in flight order. A change shows in the plan after the next rebuild.
struct PlanSources {
    std::optional<FlightPlanWaypoint> AircraftPoint;
    Airport Departure;  // there is none while the identifier is empty
    LegList SidLegs;
    std::vector<Route> Routes;
    LegList StarLegs;
    LegList ApproachTransitionLegs;
    LegList FinalApproachLegs;
    int32_t MapFixIndex = 0;  // where among FinalApproachLegs the missed approach begins
    Airport Destination;
};
