#pragma once

#include <vector>

#include "flightplan/flight_plan_element.h"
#include "flightplan/plan_sources.h"
#include "properties/diagnostics.h"

// Makes the rows of every section, in flight order.
std::vector<FlightPlanElement> MakePlanRows(const PlanSources& sources, bool debugMode,
                                            const PropertyRegistry& registry,
                                            Diagnostics& diagnostics);

// The start of a row that is no procedure leg.
FlightPlanWaypoint MakeWaypoint(Section section, std::string_view name, PointLatLon position,
                                const PropertyRegistry& registry);
