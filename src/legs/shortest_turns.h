// The shortest way for an aircraft that turns at one radius from a place and course to another:
// a turn, a straight line and a turn, or three turns.
#pragma once

#include <vector>

#include "legs/turn_arc.h"

// The turns in flight order. Each begins where the one before ends, or at the end of a straight
// line from there, and the last ends at the place on its course. Where a side is given, the first
// turn goes that way.
std::vector<TurnArc> ShortestTurns(Radial from, Radial to, double radius, Turn firstSide,
                                   const LegContext& context);
