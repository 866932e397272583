#include "legs/course_capture.h"

#include <algorithm>
#include <cmath>

#include "legs/leg_context.h"

namespace {

constexpr double kInterceptAngle = 45;

bool IsOnLine(PointLatLon point, const CourseLine& line) {
    return DistanceNmHaversine(point, line.FromFix.Origin) <= line.Length;
}

// Only a chord that runs south-east can hold a point by this rule. That is kept on purpose: a turn
// in any other direction goes on to its last chord, and a wider rule would move those intercepts.
bool IsOnChord(PointLatLon point, PointLatLon from, PointLatLon to) {
    return to.latitude <= point.latitude && point.latitude <= from.latitude &&
           from.longitude <= point.longitude && point.longitude <= to.longitude;
}

// Flies the turn chord by chord, for at most `bound` degrees. It ends early on a chord that crosses
// the line; otherwise the last chord is followed straight on.
std::optional<CourseCapture> CaptureWhileTurning(TurnArc turn, double bound, const CourseLine& line,
                                                 const LegContext& context) {
    const double step = context.Settings().AngleSeparation;
    std::optional<PointLatLon> crossing;
    PointLatLon from = turn.EndAfter(0, context);
    for (int steps = 1; steps * step <= bound; ++steps) {
        const PointLatLon to = turn.EndAfter(steps * step, context);
        crossing = context.Intersect({from, FlatBearing(from, to)}, line.FromFix);
        if (crossing && !IsOnLine(*crossing, line)) crossing.reset();
        if (crossing && IsOnChord(*crossing, from, to)) break;
        from = to;
    }
    if (!crossing) return std::nullopt;
    return CourseCapture{turn, *crossing};
}

}  // namespace

TurnIntersection FindTurnIntersection(Radial arrival, Radial course, const LegContext& context) {
    for (const double direction : {course.Course, ReciprocalCourse(course.Course)}) {
        for (const Turn side : {Turn::Left, Turn::Right}) {
            const Radial abeam{arrival.Origin, NormalizeCourse(Turned(arrival.Course, side, 90))};
            if (const auto point = context.Intersect(abeam, {course.Origin, direction})) {
                return {direction, side, DistanceNmHaversine(arrival.Origin, *point)};
            }
        }
    }
    return {};
}

std::optional<CourseCapture> CaptureCourse(Radial arrival, Turn side, const CourseLine& line,
                                           const LegContext& context) {
    // A gentle change of course is turned past the inbound course, and a reversal short of it.
    const bool gentle = std::abs(SignedAngleDifference(arrival.Course, line.Inbound)) <= 90;
    const double limit = gentle ? 90 : 180;
    const double heading =
        NormalizeCourse(Turned(line.Inbound, side, gentle ? kInterceptAngle : -kInterceptAngle));

    TurnArc turn = TurnArc::Begin(arrival, side, context.Settings().CourseToFixTurnRadius, context);
    turn.EndAngle = AngleAtCourse(heading, side);
    const double degrees = std::min({turn.Sweep(), 360 - turn.Sweep(), limit});
    const PointLatLon turnEnd = turn.EndAfter(degrees, context);

    const std::optional<PointLatLon> crossing = context.Intersect({turnEnd, heading}, line.FromFix);
    if (crossing && IsOnLine(*crossing, line)) return CourseCapture{turn, *crossing};
    return CaptureWhileTurning(turn, crossing ? limit : degrees, line, context);
}
