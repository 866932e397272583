#pragma once

#include <optional>

#include "flightplan/flight_plan.h"
#include "flightplan/fs9gps_link.h"

// Replaces the plan of the host GPS by every point of every path, numbered from 1, and activates
// the leg nearest to the aircraft in both plans. The host GPS flies leg k from point k to point
// k + 1, so the active row is the one holding k + 1. Answers that leg, if there is one.
//
// `passed` may name a row that the aircraft has left behind. If the plan goes on after it, only the
// legs from there on count.
std::optional<int32_t> SendFlightPlanToGps(FlightPlan& plan, Fs9GpsLink& gps, PointLatLon aircraft,
                                           const FlightPlanElement* passed);
