/*
 * Works out where a leg flown on a course or heading ends, and draws the way there. Course legs
 * run straight from the previous point to the line they are to meet. Heading legs first turn off
 * the arrival track, and the turn's end serves as their point or as the start of the search for a
 * radial. Connect does this work and reports what it cannot find; Trace then draws the stored turn
 * and point, so it must follow Connect. The navaids of the radial legs are looked up earlier, in
 * the constructors.
 */
#include "legs/intercept_legs.h"

#include <cmath>

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

namespace {

constexpr char kInterceptLabel[] = "(INTC)";

std::string RadialLabel(const LegRecord& record) {
    return "(" + record.Details.NavaidIdentifier + ")";
}

// The short way onto a heading. Where both ways are alike, the next leg's course decides.
Turn SideOntoHeading(double course, double heading, const WaypointType* next) {
    // True for a reversal and also for no change at all: course 90 with heading 270 or 90. From 90
    // onto 270 with a next course of 300, the shorter way to 300 is left by 150 degrees, so the
    // turn goes left. Without a next course the heading itself is passed on.
    const bool alike = std::fmod(heading - course, 180) == 0;
    return TurnDirection(course, alike && next ? next->GetCourse().value_or(heading) : heading);
}

}  // namespace

WTCourseToInterceptNextLeg::WTCourseToInterceptNextLeg(const LegRecord& record, const LegContext&)
    : WaypointType(record, kInterceptLabel, record.Details.MagneticCourse) {}

void WTCourseToInterceptNextLeg::Connect(const LegNeighbours& neighbours,
                                         const LegContext& context) {
    const std::optional<PointLatLon> previous = neighbours.PreviousPoint();
    const std::optional<Radial> line = neighbours.NextInboundLine();
    if (!previous || !line) {
        context.Report(Code, LegProblem::NoNeighbourTrack);
        // The leg still takes a neighbour's position where there is one, the previous point before
        // the next.
        SetPoint(previous ? previous : neighbours.NextPoint());
        return;
    }
    const double course = Details.MagneticCourse;
    const std::optional<PointLatLon> intercept = context.Intersect({*previous, course}, *line);
    if (!intercept) context.Report(Code, LegProblem::NoIntersection);
    // On a miss the leg shrinks to the previous point, so that the legs after it still have a
    // place to start.
    SetPoint(intercept.value_or(*previous));
}

// Without a fix to search around, the lookup measures its range from the airport. It reports a
// missing navaid itself, and the leg lives on with navaid_ empty.
WTCourseToARadial::WTCourseToARadial(const LegRecord& record, const LegContext& context)
    : WaypointType(record, RadialLabel(record), record.Details.Course),
      navaid_(context.FindNavaid(Code, Details.NavaidIdentifier, std::nullopt)) {}

void WTCourseToARadial::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const std::optional<PointLatLon> previous = neighbours.PreviousPoint();
    if (!previous) {
        context.Report(Code, LegProblem::NoNeighbourTrack);
        return;
    }
    const double course = Details.Course;
    // The radial runs out from the navaid, the course from the previous point. There is no
    // fallback: a missing navaid or a miss leaves the leg without a point, and both are reported
    // as no intersection.
    if (navaid_) SetPoint(context.Intersect({*navaid_, Details.Radial}, {*previous, course}));
    if (!GetPoint()) context.Report(Code, LegProblem::NoIntersection);
}

void WTCourseToARadial::Trace(LegFigure& figure) const {
    figure.LineToRowPosition();
    figure.Mark(navaid_, "dCR-" + Details.NavaidIdentifier);
}

WTHeadingToInterceptNextLeg::WTHeadingToInterceptNextLeg(const LegRecord& record, const LegContext&)
    : WaypointType(record, kInterceptLabel, record.Details.Heading) {}

void WTHeadingToInterceptNextLeg::Connect(const LegNeighbours& neighbours,
                                          const LegContext& context) {
    const double heading = Details.Heading;
    if (const auto arrival = neighbours.Arrival()) {
        // The shorter side is only the fallback for a prescribed turn.
        const Turn side =
            PrescribedTurnOr(SideOntoHeading(arrival->Course, heading, neighbours.Next));
        turn_ = TurnArc::Begin(*arrival, side, context.Settings().HeadingTurnRadius, context);
        // The point is the end of the turn, not the intercept, so the next leg's line is not
        // consulted here.
        SetPoint(turn_->EndOnCourse(heading, context));
    } else if (const auto line = neighbours.NextInboundLine()) {
        SetPoint(context.Intersect({neighbours.LastKnown, heading}, *line));
        if (!GetPoint()) context.Report(Code, LegProblem::NoIntersection);
    } else {
        context.Report(Code, LegProblem::NowhereToStart);
    }
}

void WTHeadingToInterceptNextLeg::Trace(LegFigure& figure) const {
    if (turn_) {
        figure.AddArc(*turn_);
        figure.Mark(turn_->Center, "dVI-" + Details.NavaidIdentifier);
    }
    // After a turn the point is the arc's own end, so this line matters when the leg had no course
    // to turn from.
    figure.LineTo(GetPoint());
    if (!GetPoint()) figure.HideIcon();
}

WTHeadingToARadial::WTHeadingToARadial(const LegRecord& record, const LegContext& context)
    : WaypointType(record, RadialLabel(record), record.Details.Heading),
      navaid_(context.FindNavaid(Code, Details.NavaidIdentifier, std::nullopt)) {}

// Unlike the heading leg to an intercept, this one cannot start without an arrival track: it
// reports that and stays without a turn or a crossing.
void WTHeadingToARadial::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const std::optional<Radial> arrival = neighbours.Arrival();
    if (!arrival) {
        context.Report(Code, LegProblem::NoPreviousTrack);
        return;
    }
    const double heading = Details.Heading;
    const Turn side = PrescribedTurnOr(SideOntoHeading(arrival->Course, heading, neighbours.Next));
    turn_ = TurnArc::Begin(*arrival, side, context.Settings().HeadingTurnRadius, context);
    // Kept apart from the leg's point, since Trace marks both the end of the turn and the
    // crossing.
    turnEnd_ = turn_->EndOnCourse(heading, context);

    // The search starts at the end of the turn, because the turn carries the aircraft away from
    // the arrival point. If nothing is found, the leg ends where the turn does.
    const std::optional<PointLatLon> crossing = FindRadial({turnEnd_, heading}, context);
    if (!crossing) context.Report(Code, LegProblem::NoIntersection);
    SetPoint(crossing.value_or(turnEnd_));
}

// Lines that just miss each other as magnetic courses get a second try as true ones.
std::optional<PointLatLon> WTHeadingToARadial::FindRadial(Radial track,
                                                          const LegContext& context) const {
    // A missing navaid looks like a miss to Connect, which then falls back to the end of the turn.
    if (!navaid_) return std::nullopt;
    const Radial radial{*navaid_, Details.Radial};
    if (const auto crossing = context.Intersect(track, radial)) return crossing;
    return RadialIntersection(track, radial, context.Settings().MaxIntersectionDistance);
}

void WTHeadingToARadial::Trace(LegFigure& figure) const {
    if (turn_) figure.AddArc(*turn_);
    figure.LineTo(GetPoint());

    figure.Mark(navaid_, "dNVR-" + Details.NavaidIdentifier);
    // Without a turn, turnEnd_ was never set and there is no centre to mark.
    if (!turn_) return;
    figure.Mark(turnEnd_, "dFVR-" + Details.NavaidIdentifier);
    figure.Mark(turn_->Center, "dCVR-" + Details.NavaidIdentifier);
}
