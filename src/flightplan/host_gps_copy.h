#pragma once

#include <optional>

#include "flightplan/flight_plan.h"
#include "flightplan/fs9gps_link.h"

// Rows of the plan that narrow the search for the nearest leg. Only the legs from the points of
// `Within` count, or else, if the plan goes on after `After`, only those from there on.
struct LegSearch {
    const FlightPlanElement* Within = nullptr;
    const FlightPlanElement* After = nullptr;
};

// Replaces the plan of the host GPS by every point of every path, numbered from 1, and activates
// the leg nearest to the aircraft in both plans. The host GPS flies leg k from point k to point
// k + 1, so the active row is the one holding k + 1. Answers that leg, if there is one.
std::optional<int32_t> SendFlightPlanToGps(FlightPlan& plan, Fs9GpsLink& gps, PointLatLon aircraft,
                                           LegSearch search);
