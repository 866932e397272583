#pragma once

#include <cstddef>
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

// How many of the STAR's legs are flown before an approach whose first leg is `approach`, or before
// none. A STAR may close with a heading or a course from its last fix, to be left by the approach.
// Where the approach begins at that very fix, such a leg would lead away from it and back; it gives
// way, in the rows and where the approach begins.
size_t CountStarLegsFlown(const LegList& star, const WaypointType* approach);
