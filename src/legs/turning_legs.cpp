#include "legs/turning_legs.h"

#include <cmath>

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

namespace {

// Nearer than these, there is nothing to turn for.
constexpr double kAtPointNm = 0.25;

// A turn to the side that the fix lies on is never longer. One that comes out so was begun to the
// wrong side of a fix almost straight ahead, or never found it.
constexpr double kLongestFreeTurn = 270;

// Which side of the track a point lies on; Shortest when it is dead ahead.
Turn TurnDirectionTo(Radial track, PointLatLon point, const LegContext& context) {
    const double bearing = context.Bearing(track.Origin, point);
    if (bearing == track.Course) return Turn::Shortest;
    const bool shortWay = NormalizeCourse(std::abs(bearing - track.Course)) <= 180;
    return (bearing > track.Course) == shortWay ? Turn::Right : Turn::Left;
}

// Extends the turn step by step until it points at the fix, and answers the magnetic course from
// there. Flat bearings change unevenly away from the equator, so one step may swing right past it.
std::optional<double> TurnUntilFacing(PointLatLon fix, TurnArc& turn, const LegContext& context) {
    const double step = context.Settings().AngleSeparation;
    const double tolerance = step * 0.5 + 1;
    PointLatLon from = turn.EndAfter(0, context);
    double lastError = 0;
    for (int steps = 1; steps * step <= 360; ++steps) {
        const PointLatLon to = turn.EndAfter(steps * step, context);
        const double toFix = FlatBearing(to, fix);
        const double error = SignedAngleDifference(FlatBearing(from, to), toFix);
        const bool swungPast = error * lastError < 0 && std::abs(error - lastError) < 180;
        if (std::abs(error) <= tolerance || swungPast) {
            return MagneticCourse(to, fix, context.Settings().Magnetic);
        }
        from = to;
        lastError = error;
    }
    return std::nullopt;
}

}  // namespace

TurningLeg::TurningLeg(const LegRecord& record, std::optional<double> course,
                       const LegContext& context)
    : WaypointType(record, record.Details.WaypointCodeId, course) {
    SetPoint(Fix());
    const std::string& navaid = Details.NavaidIdentifier;
    if (!navaid.empty() && navaid != " ") navaid_ = context.FindNavaid(Code, navaid, Fix());
}

void TurningLeg::Mark(LegFigure& figure, std::optional<PointLatLon> point,
                      const char* prefix) const {
    figure.Mark(point, prefix + Details.NavaidIdentifier);
}

void WTDirectToAFix::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const std::optional<PointLatLon> fix = Fix();
    const std::optional<Radial> arrival = neighbours.Arrival();
    if (neighbours.Previous && !arrival) {
        context.Report(Code, LegProblem::NoPreviousTrack);
        SetCourse(0);
    } else if (fix && arrival) {
        TurnTowards(*fix, *arrival, context);
    } else if (fix) {
        SetCourse(MagneticCourse(neighbours.LastKnown, *fix, context.Settings().Magnetic));
    }
}

void WTDirectToAFix::TurnTowards(PointLatLon fix, Radial arrival, const LegContext& context) {
    const Turn side = PrescribedTurnOr(TurnDirectionTo(arrival, fix, context));
    const bool turns = side == Turn::Left || side == Turn::Right;
    if (!turns || DistanceNmHaversine(arrival.Origin, fix) <= kAtPointNm) {
        SetCourse(arrival.Course);
        return;
    }
    TurnArc turn = TurnArc::Begin(arrival, side, context.Settings().DirectToFixTurnRadius, context);
    const std::optional<double> facing = TurnUntilFacing(fix, turn, context);
    if (!facing) {
        // A fix inside the turn is never ahead, however far the turn goes.
        SetCourse(MagneticCourse(arrival.Origin, fix, context.Settings().Magnetic));
        return;
    }
    SetCourse(facing);
    if (PrescribedTurn() == Turn::Shortest && turn.Sweep() > kLongestFreeTurn) {
        turn.EndAngle = turn.StartAngle;
    }
    turn_ = turn;
}

void WTDirectToAFix::Trace(LegFigure& figure) const {
    if (turn_) {
        figure.AddArc(*turn_);
        Mark(figure, turn_->Center, "dDFcenter-");
        MarkNavaid(figure, "dDFnavaid-");
    }
    figure.LineToRowPosition();
}

void WTCourseToAFix::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const std::optional<PointLatLon> fix = Fix();
    const std::optional<Radial> arrival = neighbours.Arrival();
    // A fix at which the section begins gives no track unless the section before tells it: without
    // one, the aircraft goes straight on to this one.
    if (!arrival || !neighbours.Previous->IsTrackKnown()) {
        if (neighbours.Previous && !arrival) context.Report(Code, LegProblem::NoPreviousTrack);
        first_ = fix;
        return;
    }
    if (!fix || context.Settings().CourseToFixAsPoint) return;

    const double course = Details.MagneticCourse;
    const TurnIntersection abeam = FindTurnIntersection(*arrival, {*fix, course}, context);
    first_ = context.Project(*fix, abeam.Course, Details.Distance);
    if (abeam.Side == Turn::Shortest) return;  // the course passes nowhere near

    const CourseLine line{
        .Inbound = course, .FromFix = {*fix, abeam.Course}, .Length = Details.Distance};
    capture_ = CaptureCourse(*arrival, PrescribedTurn(), line, context);
}

void WTCourseToAFix::Trace(LegFigure& figure) const {
    if (capture_) {
        for (const TurnArc& turn : capture_->Turns)
            figure.AddArc(turn);
        figure.LineTo(capture_->Intercept);
    }
    figure.LineToRowPosition();

    Mark(figure, first_, "dCFfirst-");
    if (!capture_) return;
    Mark(figure, Fix(), "dCFlast-");
    for (const TurnArc& turn : capture_->Turns)
        Mark(figure, turn.Center, "dCFcenter-");
    Mark(figure, Fix(), "dCFlatlon-");
    Mark(figure, capture_->Intercept, "dCFintercepted-");
    MarkNavaid(figure, "dCFnavaid-");
}
