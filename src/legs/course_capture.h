// How an aircraft gets from its present track onto the course to a fix.
#pragma once

#include <optional>

#include "legs/turn_arc.h"

// Where the line of a course passes abeam the aircraft. All zero when it does not.
struct TurnIntersection {
    double Course = 0;  // from the fix to that place: the course or its reciprocal
    Turn Side = Turn::Shortest;
    double DistanceNm = 0;
};

// A reversal turns round onto the course, which lies more than 120 degrees off the track. A plain
// turn lies more than the intercept angle off it and is no reversal, such as the right angle after
// a DME arc that ends on the course.
bool IsReversal(double arrival, double inbound);
bool IsPlainTurn(double arrival, double inbound);

TurnIntersection FindTurnIntersection(Radial arrival, Radial course, const LegContext& context);

// The stretch on which the course may be joined.
struct CourseLine {
    double Inbound = 0;
    Radial FromFix;
    double Length = 0;
};

struct CourseCapture {
    TurnArc Arc;
    PointLatLon Intercept;
};

// None when the turn leads onto no part of the line, or when the aircraft needs no turn to join it:
// then it goes straight to the fix. The turn goes the prescribed way, else the shorter one.
std::optional<CourseCapture> CaptureCourse(Radial arrival, Turn prescribed, const CourseLine& line,
                                           const LegContext& context);
