#include "legs/course_capture.h"

#include <algorithm>
#include <cmath>

#include "legs/leg_context.h"

namespace {

constexpr double kInterceptAngle = 45;

// Nearer the line than this, the aircraft is on it, and which side it lies on says nothing.
constexpr double kOnLineNm = 0.05;

// A turn onto the course of more than this is a reversal.
constexpr double kLongestPlainTurn = 120;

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

// Where the point lies from the line of a course into a fix: how far to its right, looking along
// the course (negative to its left), and whether it lies before the fix.
struct Abeam {
    double RightNm = 0;
    bool BeforeFix = false;
};

Abeam AbeamOf(PointLatLon point, Radial inbound, const LegContext& context) {
    const double fromFix = context.Bearing(inbound.Origin, point);
    const double off = SignedAngleDifference(fromFix, ReciprocalCourse(inbound.Course));
    return {-DistanceNm(inbound.Origin, point) * std::sin(off * kRadiansPerDegree),
            std::abs(off) < 90};
}

// The side of the turn: the prescribed one, else the shorter way onto the intercept heading. From
// on the line it is the shorter way onto the course, and the turn then carries the aircraft to that
// side of the line, from which it comes back at the intercept angle.
struct Intercept {
    Turn Side = Turn::Left;
    double Heading = 0;
};

Intercept InterceptFrom(Radial arrival, Turn prescribed, const CourseLine& line,
                        const LegContext& context) {
    const Radial inbound{line.FromFix.Origin, line.Inbound};
    const double offLine = AbeamOf(arrival.Origin, inbound, context).RightNm;
    if (std::abs(offLine) < kOnLineNm) {
        const Turn side =
            prescribed == Turn::Shortest ? TurnDirection(arrival.Course, line.Inbound) : prescribed;
        return {side, NormalizeCourse(Turned(line.Inbound, side, kInterceptAngle))};
    }
    const Turn towardsLine = offLine < 0 ? Turn::Right : Turn::Left;
    const double heading = NormalizeCourse(Turned(line.Inbound, towardsLine, kInterceptAngle));
    return {prescribed == Turn::Shortest ? TurnDirection(arrival.Course, heading) : prescribed,
            heading};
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

// A turn of more than a right angle that found no join on its way turns on until it flies the
// course, however far that is. A line that it began on or near, or one that lay to its other side,
// then lies to the side of its turn: it comes back to it at the intercept angle or, where that
// would be beyond the fix, flies straight to the fix.
std::optional<CourseCapture> TurnRoundOntoLine(TurnArc turn, const CourseLine& line,
                                               const LegContext& context) {
    const double ontoCourse =
        DegreesOfTurn(turn.StartAngle, AngleAtCourse(line.Inbound, turn.Side), turn.Side);
    const PointLatLon turnEnd = turn.EndAfter(ontoCourse, context);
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

bool IsReversal(double arrival, double inbound) {
    return std::abs(SignedAngleDifference(arrival, inbound)) > kLongestPlainTurn;
}

bool IsPlainTurn(double arrival, double inbound) {
    const double change = std::abs(SignedAngleDifference(arrival, inbound));
    return change > kInterceptAngle && !IsReversal(arrival, inbound);
}

TurnIntersection FindTurnIntersection(Radial arrival, Radial course, const LegContext& context) {
    // The nearest point of the line, which perpendiculars to the track would not find when it
    // crosses the line at a right angle.
    const Abeam abeam = AbeamOf(arrival.Origin, course, context);
    const double distance = std::abs(abeam.RightNm);
    const double reach = context.Settings().MaxIntersectionDistance;
    if (reach > 0 && distance > reach) return {};
    const double towardsLine =
        Turned(course.Course, abeam.RightNm > 0 ? Turn::Left : Turn::Right, 90);
    return {abeam.BeforeFix ? ReciprocalCourse(course.Course) : course.Course,
            TurnDirection(arrival.Course, towardsLine), distance};
}

std::optional<CourseCapture> CaptureCourse(Radial arrival, Turn prescribed, const CourseLine& line,
                                           const LegContext& context) {
    // A gentle change of course is turned past the inbound course, and a greater one short of it,
    // unless the turn must go the long way round.
    const double change = std::abs(SignedAngleDifference(arrival.Course, line.Inbound));
    const bool reversal = IsReversal(arrival.Course, line.Inbound);
    const double limit = change > 90 ? 180 : prescribed == Turn::Shortest ? 90 : 360;
    const auto [side, heading] = InterceptFrom(arrival, prescribed, line, context);

    TurnArc turn = TurnArc::Begin(arrival, side, context.Settings().CourseToFixTurnRadius, context);
    turn.EndAngle = AngleAtCourse(heading, side);
    const double degrees = std::min(turn.Sweep(), limit);
    const PointLatLon turnEnd = turn.EndAfter(degrees, context);

    // An aircraft that would cross the line before it has turned onto the intercept and back onto
    // the course is nearly on it already: it could not fly that intercept. When it also flies
    // closer to the course than the intercept would, it goes straight to the fix.
    if (change < kInterceptAngle) {
        TurnArc back = TurnArc::Begin({turnEnd, heading}, Opposite(side), turn.Radius, context);
        const PointLatLon onCourse = back.EndOnCourse(line.Inbound, context);
        if (Separates(line.FromFix, arrival.Origin, onCourse, context)) return std::nullopt;
    }

    const std::optional<PointLatLon> crossing = context.Intersect({turnEnd, heading}, line.FromFix);
    if (crossing && IsOnLine(*crossing, line)) return CourseCapture{turn, *crossing};
    const std::optional<CourseCapture> capture =
        CaptureWhileTurning(turn, crossing ? limit : degrees, reversal, line, context);
    if (capture || change <= 90) return capture;
    return TurnRoundOntoLine(turn, line, context);
}
