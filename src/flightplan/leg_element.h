#pragma once

#include "flightplan/flight_plan_element.h"
#include "legs/waypoint_type.h"

class Diagnostics;
class PropertyRegistry;

// The row of `legs[index]`, with its waypoint, icon, path and, in debug mode, construction points.
// A leg without a point is placed at a neighbour in the list, or else at the airport. `planEnd`
// is the last point of the rows before this one.
FlightPlanElement BuildLegElement(Section section, const LegList& legs, size_t index,
                                  PointLatLon airport, std::optional<PointLatLon> planEnd,
                                  bool debugMode, const PropertyRegistry& registry,
                                  Diagnostics& diagnostics);
