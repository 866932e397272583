// What a row takes from its neighbours: its course, distance, speed and altitude.
#pragma once

#include "flightplan/flight_plan.h"
#include "geo/magnetic_model.h"

// Gives `to` the course and the distance of a straight leg, in place of those it had.
void JoinLeg(const FlightPlanWaypoint& from, FlightPlanWaypoint& to,
             const MagneticSettings& magnetic);

// Marks the rows of the sections that only repeat a fix. It is decided before the user's rows join
// them, so that it depends on the sources alone.
void MarkRepeatedRows(std::vector<FlightPlanElement>& rows, int32_t cruiseAltitude);

// Fills in what the rows of a new plan leave unset, then drops the marked ones.
void CompleteProfile(FlightPlan& plan, const MagneticSettings& magnetic, int32_t cruiseAltitude);

// Works out anew the altitudes that rows take from the others, after an altitude or the cruise
// altitude has changed.
void CompleteAltitudes(FlightPlan& plan, int32_t cruiseAltitude);
