#pragma once

#include "flightplan/keep_mode.h"
#include "flightplan/plan_sources.h"
#include "properties/diagnostics.h"

// Makes the rows of every section, in flight order.
void AddPlanRows(RowMerger& rows, const PlanSources& sources, bool debugMode,
                 const PropertyRegistry& registry, Diagnostics& diagnostics);

// The start of a row that is no procedure leg.
FlightPlanWaypoint MakeWaypoint(Section section, std::string_view name, PointLatLon position,
                                const PropertyRegistry& registry);
