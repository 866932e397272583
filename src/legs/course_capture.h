// How an aircraft gets from its present track onto the course to a fix.
#pragma once

#include <optional>
#include <vector>

#include "legs/turn_arc.h"

// Where the line of a course passes abeam the aircraft. All zero when it does not.
struct TurnIntersection {
    double Course = 0;  // from the fix to that place: the course or its reciprocal
    Turn Side = Turn::Shortest;
    double DistanceNm = 0;
};

TurnIntersection FindTurnIntersection(Radial arrival, Radial course, const LegContext& context);

// The stretch on which the course may be joined.
struct CourseLine {
    double Inbound = 0;
    Radial FromFix;
    double Length = 0;
};

// The turns in flight order, each followed by a straight line to the next, and then one to where
// the aircraft is on the course, which it follows to the fix.
struct CourseCapture {
    std::vector<TurnArc> Turns;
    PointLatLon Intercept;
};

// How the aircraft comes onto the course: a turn onto an intercept where that joins the course in
// time, else the shortest way round onto it, turning the prescribed way first. None when it goes
// straight to the fix, as it does when it flies much the course already.
std::optional<CourseCapture> CaptureCourse(Radial arrival, Turn prescribed, const CourseLine& line,
                                           const LegContext& context);
