#include "legs/course_capture.h"

#include <algorithm>
#include <cmath>

#include "legs/leg_context.h"

namespace {

constexpr double kInterceptAngle = 45;

bool IsOnLine(PointLatLon point, const CourseLine& line) {
    return DistanceNmHaversine(point, line.FromFix.Origin) <= line.Length;
}

// The point lies on the great circle through both ends, so it is between them when it is nearer to
// each than they are to each other.
bool IsOnChord(PointLatLon point, PointLatLon from, PointLatLon to) {
    const double length = DistanceNm(from, to);
    return DistanceNm(from, point) <= length && DistanceNm(point, to) <= length;
}

// Whether the line runs between the two points or through one of them.
bool Separates(const Radial& line, PointLatLon first, PointLatLon second,
               const LegContext& context) {
    const auto side = [&](PointLatLon point) {
        const double off = SignedAngleDifference(context.Bearing(line.Origin, point), line.Course);
        return (off > 0) - (off < 0);
    };
    return side(first) * side(second) <= 0;
}

Turn Opposite(Turn side) {
    return side == Turn::Left ? Turn::Right : Turn::Left;
}

// Flies the turn chord by chord, for at most `bound` degrees. It ends early on a chord that crosses
// the line; otherwise the last chord is followed straight on. A reversal joins on no chord that
// still flies against the course: that would be a turn back in place.
std::optional<CourseCapture> CaptureWhileTurning(TurnArc turn, double bound, bool reversal,
                                                 const CourseLine& line,
                                                 const LegContext& context) {
    const double step = context.Settings().AngleSeparation;
    std::optional<PointLatLon> crossing;
    PointLatLon from = turn.EndAfter(0, context);
    for (int steps = 1; steps * step <= bound; ++steps) {
        const PointLatLon to = turn.EndAfter(steps * step, context);
        crossing = context.Intersect({from, FlatBearing(from, to)}, line.FromFix);
        if (crossing && !IsOnLine(*crossing, line)) crossing.reset();
        if (crossing && reversal &&
            std::abs(SignedAngleDifference(context.Bearing(from, to), line.Inbound)) >= 90) {
            crossing.reset();
        }
        if (crossing && IsOnChord(*crossing, from, to)) break;
        from = to;
    }
    if (!crossing) return std::nullopt;
    return CourseCapture{turn, *crossing};
}

// A reversal that found no join on its turn turns on until it flies the course. A line that it
// began on or near, or one that lay to its other side, then lies to the side of its turn: it comes
// back to it at the intercept angle or, where that would be beyond the fix, flies straight to the
// fix.
std::optional<CourseCapture> TurnRoundOntoLine(TurnArc turn, double limit, const CourseLine& line,
                                               const LegContext& context) {
    const double ontoCourse =
        DegreesOfTurn(turn.StartAngle, AngleAtCourse(line.Inbound, turn.Side), turn.Side);
    const PointLatLon turnEnd = turn.EndAfter(std::min(ontoCourse, limit), context);
    const Radial back{turnEnd, NormalizeCourse(Turned(line.Inbound, turn.Side, kInterceptAngle))};
    if (const auto join = context.Intersect(back, line.FromFix); join && IsOnLine(*join, line)) {
        return CourseCapture{turn, *join};
    }
    const PointLatLon fix = line.FromFix.Origin;
    const bool fixAhead =
        std::abs(SignedAngleDifference(context.Bearing(turnEnd, fix), line.Inbound)) < 90;
    if (fixAhead && context.Intersect(back, {fix, line.Inbound})) {
        return CourseCapture{turn, turnEnd};
    }
    return std::nullopt;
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

    // An aircraft that would cross the line before it has turned onto the intercept and back onto
    // the course is nearly on it already: it could not fly that intercept. When it also flies
    // closer to the course than the intercept would, it goes straight to the fix.
    const bool closerThanIntercept =
        std::abs(SignedAngleDifference(arrival.Course, line.Inbound)) < kInterceptAngle;
    if (closerThanIntercept) {
        TurnArc back = TurnArc::Begin({turnEnd, heading}, Opposite(side), turn.Radius, context);
        const PointLatLon onCourse = back.EndOnCourse(line.Inbound, context);
        if (Separates(line.FromFix, arrival.Origin, onCourse, context)) return std::nullopt;
    }

    const std::optional<PointLatLon> crossing = context.Intersect({turnEnd, heading}, line.FromFix);
    if (crossing && IsOnLine(*crossing, line)) return CourseCapture{turn, *crossing};
    const std::optional<CourseCapture> capture =
        CaptureWhileTurning(turn, crossing ? limit : degrees, !gentle, line, context);
    if (capture || gentle) return capture;
    return TurnRoundOntoLine(turn, limit, line, context);
}
