#pragma once

#include "flightplan/flight_plan.h"

// Rewrites route_log.csv in the current directory: a tab-separated line for every path point.
void WriteRouteLog(const FlightPlan& plan);
