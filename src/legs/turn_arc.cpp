/*
 * Describes a turn by a centre, a radius and two bearings from that centre. A turning aircraft
 * flies at a right angle to its bearing from the centre, so course and angle are converted by 90
 * degrees.
 */
#include "legs/turn_arc.h"

#include <cmath>

#include "legs/leg_context.h"

namespace {

double WholeDegrees(double angle) {
    // As a float, 89.4999999999 becomes 89.5 and rounds to 90, so a tiny error of calculation does
    // not cost a degree.
    return std::round(static_cast<float>(angle));
}

}  // namespace

double DegreesOfTurn(double fromAngle, double toAngle, Turn side) {
    const double turned = side == Turn::Left ? fromAngle - toAngle : toAngle - fromAngle;
    // To the left from 10 to 350 gives -340 here, which normalises to 20.
    return NormalizeCourse(std::fmod(turned, 360));
}

double AngleAtCourse(double course, Turn side) {
    return NormalizeCourse(Turned(course, side, -90));
}

double CourseAtAngle(double angle, Turn side) {
    return NormalizeCourse(Turned(angle, side, 90));
}

TurnArc TurnArc::Begin(Radial entry, Turn side, double radius, const LegContext& context) {
    const double toCenter = NormalizeCourse(Turned(entry.Course, side, 90));
    const double start = ReciprocalCourse(toCenter);
    return {.Center = context.Project(entry.Origin, toCenter, radius),
            .Radius = radius,
            .StartAngle = start,
            .EndAngle = start,
            .Side = side};
}

PointLatLon TurnArc::EndAfter(double degrees, const LegContext& context) {
    // Counts from StartAngle, not from the last end, so repeated calls do not add up.
    EndAngle = NormalizeCourse(Turned(StartAngle, Side, degrees));
    return context.Project(Center, EndAngle, Radius);
}

PointLatLon TurnArc::EndOnCourse(double course, const LegContext& context) {
    EndAngle = AngleAtCourse(course, Side);
    return context.Project(Center, EndAngle, Radius);
}

double TurnArc::Sweep() const {
    return DegreesOfTurn(WholeDegrees(StartAngle), WholeDegrees(EndAngle), Side);
}
