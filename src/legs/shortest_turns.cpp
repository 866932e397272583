#include "legs/shortest_turns.h"

#include <cmath>
#include <limits>
#include <utility>

#include "legs/leg_context.h"

namespace {

// Over the few miles of a turn onto a course, a flat chart around the start is true enough. It is
// in miles, with magnetic north up.
struct Offset {
    double East = 0;
    double North = 0;

    Offset operator+(Offset other) const { return {East + other.East, North + other.North}; }
    Offset operator-(Offset other) const { return {East - other.East, North - other.North}; }
    double Length() const { return std::hypot(East, North); }
    double Course() const { return NormalizeCourse(std::atan2(East, North) * kDegreesPerRadian); }
};

Offset Along(double course, double miles) {
    return {std::sin(course * kRadiansPerDegree) * miles,
            std::cos(course * kRadiansPerDegree) * miles};
}

struct Chart {
    PointLatLon Origin;
    const LegContext& Context;

    Offset Of(PointLatLon point) const {
        return Along(Context.Bearing(Origin, point), DistanceNm(Origin, point));
    }
    PointLatLon At(Offset offset) const {
        return Context.Project(Origin, offset.Course(), offset.Length());
    }
};

struct Pose {
    Offset Position;
    double Course = 0;
};

// One turn on the chart: about its centre, from a course, through so many degrees.
struct ChartTurn {
    Offset Center;
    Turn Side = Turn::Left;
    double FromCourse = 0;
    double Degrees = 0;
};

struct Path {
    double Length = std::numeric_limits<double>::infinity();
    std::vector<ChartTurn> Turns;
};

Turn Opposite(Turn side) {
    return side == Turn::Left ? Turn::Right : Turn::Left;
}

// A turn of all but nothing is none: rounding must not make a full circle of it.
double Degrees(double fromCourse, double toCourse, Turn side) {
    const double degrees = DegreesOfTurn(fromCourse, toCourse, side);
    return degrees > 360 - 1e-6 ? 0 : degrees;
}

Offset CenterOf(Pose pose, Turn side, double radius) {
    return pose.Position + Along(Turned(pose.Course, side, 90), radius);
}

// A turn, the line that leaves the first circle and meets the second on their tangents, and a
// turn. Turns to opposite sides need circles apart.
Path TurnLineTurn(Pose from, Pose to, Turn first, Turn last, double radius) {
    const Offset start = CenterOf(from, first, radius);
    const Offset end = CenterOf(to, last, radius);
    const Offset between = end - start;
    const double apart = between.Length();
    double line = apart;
    double course = apart > 1e-9 ? between.Course() : to.Course;
    if (first != last) {
        if (apart < 2 * radius) return {};
        line = std::sqrt(apart * apart - 4 * radius * radius);
        const double aside = std::atan2(2 * radius, line) * kDegreesPerRadian;
        course = NormalizeCourse(Turned(course, first, aside));
    }
    const ChartTurn onto{start, first, from.Course, Degrees(from.Course, course, first)};
    const ChartTurn off{end, last, course, Degrees(course, to.Course, last)};
    return {radius * (onto.Degrees + off.Degrees) * kRadiansPerDegree + line, {onto, off}};
}

// Three turns, the middle one the other way, on circles that touch. The middle circle lies to
// either side of the line between the outer ones.
Path ThreeTurns(Pose from, Pose to, Turn side, double radius, double aside) {
    const Offset start = CenterOf(from, side, radius);
    const Offset end = CenterOf(to, side, radius);
    const double apart = (end - start).Length();
    if (apart > 4 * radius) return {};
    const double course = NormalizeCourse(
        (end - start).Course() + aside * std::acos(apart / (4 * radius)) * kDegreesPerRadian);
    const Offset middle = start + Along(course, 2 * radius);
    const Turn other = Opposite(side);
    const double firstTouch = CourseAtAngle((middle - start).Course(), side);
    const double secondTouch = CourseAtAngle((end - middle).Course(), other);
    const std::vector<ChartTurn> turns{
        {start, side, from.Course, Degrees(from.Course, firstTouch, side)},
        {middle, other, firstTouch, Degrees(firstTouch, secondTouch, other)},
        {end, side, secondTouch, Degrees(secondTouch, to.Course, side)}};
    double degrees = 0;
    for (const ChartTurn& turn : turns)
        degrees += turn.Degrees;
    return {radius * degrees * kRadiansPerDegree, turns};
}

TurnArc OnGlobe(const ChartTurn& turn, double radius, const Chart& chart) {
    const Offset from = turn.Center + Along(AngleAtCourse(turn.FromCourse, turn.Side), radius);
    const double toCourse = Turned(turn.FromCourse, turn.Side, turn.Degrees);
    const Offset to = turn.Center + Along(AngleAtCourse(toCourse, turn.Side), radius);
    const PointLatLon center = chart.At(turn.Center);
    const LegContext& context = chart.Context;
    return {.Center = center,
            .Radius = radius,
            .StartAngle = context.Bearing(center, chart.At(from)),
            .EndAngle = context.Bearing(center, chart.At(to)),
            .Side = turn.Side};
}

}  // namespace

std::vector<TurnArc> ShortestTurns(Radial from, Radial to, double radius, Turn firstSide,
                                   const LegContext& context) {
    const Chart chart{from.Origin, context};
    const Pose start{{}, from.Course};
    const Offset end = chart.Of(to.Origin);
    // The course as the chart shows it there, where north is not quite the same.
    const Pose goal{end, (chart.Of(context.Project(to.Origin, to.Course, 1)) - end).Course()};

    Path shortest;
    const auto consider = [&](Path path) {
        if (path.Length < shortest.Length) shortest = std::move(path);
    };
    for (const Turn first : {Turn::Left, Turn::Right}) {
        if (firstSide != Turn::Shortest && first != firstSide) continue;
        for (const Turn last : {Turn::Left, Turn::Right}) {
            consider(TurnLineTurn(start, goal, first, last, radius));
        }
        for (const double aside : {-1., 1.})
            consider(ThreeTurns(start, goal, first, radius, aside));
    }
    std::vector<TurnArc> arcs;
    for (const ChartTurn& turn : shortest.Turns)
        arcs.push_back(OnGlobe(turn, radius, chart));
    return arcs;
}
