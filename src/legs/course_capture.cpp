#include "legs/course_capture.h"

#include <algorithm>
#include <cmath>

#include "legs/leg_context.h"
#include "legs/shortest_turns.h"

namespace {

constexpr double kInterceptAngle = 45;

// Nearer the line than this, the aircraft is on it, and which side it lies on says nothing.
constexpr double kOnLineNm = 0.05;

// A turn onto the course of more than this is a reversal.
constexpr double kLongestPlainTurn = 120;

// Nearer the start of its published course than this, the aircraft flies it.
constexpr double kAtStartNm = 0.25;

// Over this last stretch into the fix, the aircraft is on the course: it flies no further off the
// course than the widest cut.
constexpr double kEstablishedNm = 0.5;
constexpr double kWidestCut = 20;
constexpr double kShortestChordNm = 0.02;

// A turn may be tighter than the estimate by as much as a half, in steps of a tenth of it.
constexpr int kTighterSteps = 5;

// A reversal turns round onto the course, which lies more than 120 degrees off the track. A plain
// turn lies more than the intercept angle off it and is no reversal, such as the right angle after
// a DME arc that ends on the course.
bool IsReversal(double arrival, double inbound) {
    return std::abs(SignedAngleDifference(arrival, inbound)) > kLongestPlainTurn;
}

bool IsPlainTurn(double arrival, double inbound) {
    const double change = std::abs(SignedAngleDifference(arrival, inbound));
    return change > kInterceptAngle && !IsReversal(arrival, inbound);
}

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
    return CourseCapture{{turn}, *crossing};
}

// A turn of more than a right angle that found no join on its way turns on until it flies the
// course, however far that is. A line that it began on or near, or one that lay to its other side,
// then lies to the side of its turn: it comes back to it at the intercept angle.
std::optional<CourseCapture> TurnRoundOntoLine(TurnArc turn, const CourseLine& line,
                                               const LegContext& context) {
    const double ontoCourse =
        DegreesOfTurn(turn.StartAngle, AngleAtCourse(line.Inbound, turn.Side), turn.Side);
    const PointLatLon turnEnd = turn.EndAfter(ontoCourse, context);
    const Radial back{turnEnd, NormalizeCourse(Turned(line.Inbound, turn.Side, kInterceptAngle))};
    if (const auto join = context.Intersect(back, line.FromFix); join && IsOnLine(*join, line)) {
        return CourseCapture{{turn}, *join};
    }
    return std::nullopt;
}

// The turn onto the intercept heading and that heading, as far as the line. None when the turn
// leads onto no part of the line, or when the aircraft needs no turn to join it.
std::optional<CourseCapture> TurnOntoIntercept(Radial arrival, Turn prescribed,
                                               const CourseLine& line, const LegContext& context) {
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
    // the course is nearly on it already: it could not fly that intercept.
    if (change < kInterceptAngle) {
        TurnArc back = TurnArc::Begin({turnEnd, heading}, Opposite(side), turn.Radius, context);
        const PointLatLon onCourse = back.EndOnCourse(line.Inbound, context);
        if (Separates(line.FromFix, arrival.Origin, onCourse, context)) return std::nullopt;
    }

    const std::optional<PointLatLon> crossing = context.Intersect({turnEnd, heading}, line.FromFix);
    if (crossing && IsOnLine(*crossing, line)) return CourseCapture{{turn}, *crossing};
    std::optional<CourseCapture> capture =
        CaptureWhileTurning(turn, crossing ? limit : degrees, reversal, line, context);
    if (capture || change <= 90) return capture;
    return TurnRoundOntoLine(turn, line, context);
}

// Whether the aircraft flies the course before it reaches the fix, after a turn that needs room.
// At its start, or from beyond the fix, there is none for an intercept.
bool MayIntercept(Radial arrival, const CourseLine& line, const LegContext& context) {
    const PointLatLon fix = line.FromFix.Origin;
    if (line.FromFix.Course == line.Inbound) return false;
    const PointLatLon start = context.Project(fix, line.FromFix.Course, line.Length);
    const bool atStart = DistanceNmHaversine(arrival.Origin, start) <= kAtStartNm;
    return !atStart || IsPlainTurn(arrival.Course, line.Inbound);
}

// A join nearer the fix than the last stretch still counts when the track flown over that stretch
// stays close enough to the course: the line from the turn to the join, and the turn before it,
// chord by chord as it is drawn. Steps shorter than a few yards have no direction.
bool IsEstablished(const CourseCapture& capture, const CourseLine& line,
                   const LegContext& context) {
    double left = kEstablishedNm - DistanceNm(capture.Intercept, line.FromFix.Origin);
    const TurnArc& turn = capture.Turns.back();
    const double step = context.Settings().AngleSeparation;
    PointLatLon to = capture.Intercept;
    for (int steps = static_cast<int>(std::ceil(turn.Sweep() / step)) - 1; left > 0 && steps >= 0;
         --steps) {
        const PointLatLon from = context.Project(
            turn.Center, Turned(turn.StartAngle, turn.Side, steps * step), turn.Radius);
        const double chord = DistanceNm(from, to);
        if (chord < kShortestChordNm) continue;
        if (std::abs(SignedAngleDifference(context.Bearing(from, to), line.Inbound)) > kWidestCut) {
            return false;
        }
        left -= chord;
        to = from;
    }
    return true;
}

// How far round the turns take the aircraft, all told.
double DegreesTurned(const std::vector<TurnArc>& turns) {
    double degrees = 0;
    for (const TurnArc& turn : turns)
        degrees += turn.Sweep();
    return degrees;
}

// Whether the turns go round: more than a half circle beyond the least turn onto the course, the
// prescribed way when one is given. An S-turn onto the course adds less than that.
bool GoesRound(const std::vector<TurnArc>& turns, Radial arrival, double inbound, Turn prescribed) {
    const double least = prescribed == Turn::Shortest
                             ? std::abs(SignedAngleDifference(arrival.Course, inbound))
                             : DegreesOfTurn(arrival.Course, inbound, prescribed);
    return DegreesTurned(turns) > least + 180;
}

// An aircraft that flies much the course already goes straight to the fix, when that cuts the
// course no more steeply than an intercept would. One at the fix is there.
bool FliesStraightIn(Radial arrival, const CourseLine& line, const LegContext& context) {
    const PointLatLon fix = line.FromFix.Origin;
    if (DistanceNmHaversine(arrival.Origin, fix) <= kOnLineNm) return true;
    const double toFix = context.Bearing(arrival.Origin, fix);
    const auto within = [](double a, double b) {
        return std::abs(SignedAngleDifference(a, b)) <= kInterceptAngle;
    };
    return within(arrival.Course, line.Inbound) && within(toFix, line.Inbound);
}

}  // namespace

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
    if (MayIntercept(arrival, line, context)) {
        std::optional<CourseCapture> capture =
            TurnOntoIntercept(arrival, prescribed, line, context);
        if (capture && IsEstablished(*capture, line, context)) return capture;
    }
    if (FliesStraightIn(arrival, line, context)) return std::nullopt;

    // Where no intercept joins the course in time, the shortest way round does. A pilot would
    // rather turn a little tighter than estimated than go round the long way.
    const PointLatLon fix = line.FromFix.Origin;
    const Radial established{context.Project(fix, ReciprocalCourse(line.Inbound), kEstablishedNm),
                             line.Inbound};
    const double estimated = context.Settings().CourseToFixTurnRadius;
    std::vector<TurnArc> turns =
        ShortestTurns(arrival, established, estimated, prescribed, context);
    for (int step = 1; step <= kTighterSteps && GoesRound(turns, arrival, line.Inbound, prescribed);
         ++step) {
        std::vector<TurnArc> tighter =
            ShortestTurns(arrival, established, estimated * (1 - step * 0.1), prescribed, context);
        if (!tighter.empty() && !GoesRound(tighter, arrival, line.Inbound, prescribed)) {
            turns = std::move(tighter);
        }
    }
    if (turns.empty()) return std::nullopt;
    return CourseCapture{std::move(turns), established.Origin};
}
