// Turns at a constant radius. Their angles are magnetic bearings from the centre.
#pragma once

#include "geo/geodesy.h"

class LegContext;

// The angle after turning that many degrees, not normalised. Whatever is not left is right.
constexpr double Turned(double angle, Turn side, double degrees) {
    return side == Turn::Left ? angle - degrees : angle + degrees;
}

// How far it is from one angle to the other, turning to that side: 0 up to 360.
double DegreesOfTurn(double fromAngle, double toAngle, Turn side);

// Where on its circle a turning aircraft is when it flies that course.
double AngleAtCourse(double course, Turn side);

// The reverse: the course of a turning aircraft at that place on its circle.
double CourseAtAngle(double angle, Turn side);

struct TurnArc {
    PointLatLon Center;
    double Radius = 0;
    double StartAngle = 0;
    double EndAngle = 0;
    Turn Side = Turn::Left;

    // The turn of an aircraft at that point and on that course. It has no length yet.
    static TurnArc Begin(Radial entry, Turn side, double radius, const LegContext& context);

    // Each moves the end, and answers the point there.
    PointLatLon EndAfter(double degrees, const LegContext& context);
    PointLatLon EndOnCourse(double course, const LegContext& context);

    // The length in degrees, between the two angles taken as whole numbers.
    double Sweep() const;
};
