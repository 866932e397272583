// What a preview shows of a leg list.
#pragma once

#include <vector>

#include "legs/waypoint_type.h"

// Drops each leg that repeats the label, point, altitude and speed of the one before it, as where
// two parts of a procedure meet. A hold or a procedure turn always stays.
LegList RemoveDuplicateLegs(LegList legs);

// For each leg, the nautical miles from the last point before it; 0 where either is missing.
std::vector<double> ComputeLegDistances(const LegList& legs);

// The running total.
std::vector<double> AccumulateLegDistances(std::vector<double> distances);
