#pragma once

#include <span>

#include "flightplan/flight_plan_element.h"

// The altitudes and speeds that the pilot typed into the rows of the old plan go on with the same
// rows of the new one: those of the same published leg in the same section, or of the same fix,
// for a row of no leg. A row of another leg, as after another SID, STAR or approach, starts with
// the procedure's own. Rows that only repeat the one before take nothing, and neither do those of
// the aircraft point or the pilot's own waypoints.
void KeepTypedValues(std::span<const FlightPlanElement> oldRows,
                     std::span<FlightPlanElement> newRows);
