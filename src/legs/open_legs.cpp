/*
 * Estimates where a leg ends that is given a course or heading and a condition. Connect projects
 * from where the legs before it end, so it has to run in leg order, and the point it sets is where
 * the next leg goes on from.
 */
#include "legs/open_legs.h"

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

ClimbLeg::ClimbLeg(const LegRecord& record, double course)
    : WaypointType(record, "(" + std::to_string(record.FirstAltitude) + ")", course),
      climbCourse_(course) {}

void ClimbLeg::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const WaypointType* previous = neighbours.Previous;
    // A first leg has no previous one and starts from the section's start or the airport, which is
    // no problem to report. The point is set in either case.
    if (previous && !previous->GetPoint()) context.Report(Code, LegProblem::NoPreviousPoint);
    SetPoint(context.Project(neighbours.LastKnown, climbCourse_,
                             neighbours.DistanceToAltitude(FirstAltitude, context)));
}

WTHeadingToADmeDistance::WTHeadingToADmeDistance(const LegRecord& record, const LegContext& context)
    : WaypointType(record, FixOrStation(record.Details, record.Details.DmeIdentifier),
                   record.Details.Heading),
      navaid_(context.FindNavaid(Code, Details.DmeIdentifier, Fix())) {
    // Until Connect replaces it, this provisional point is what the leg before sees as its next
    // point.
    if (!navaid_) SetPoint(Fix());
}

void WTHeadingToADmeDistance::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const double heading = Details.Heading;
    const PointLatLon from = neighbours.LastKnown;
    // If the heading never reaches the distance, the point lies that far along the heading from
    // the navaid, or from the last known point without a navaid.
    SetPoint(context.ReachDme({from, heading}, navaid_, Details.Distance)
                 .value_or(context.Project(navaid_.value_or(from), heading, Details.Distance)));
}

void WTHeadingToADmeDistance::Trace(LegFigure& figure) const {
    figure.LineToRowPosition();
    figure.Mark(navaid_, "dVD-" + Details.DmeIdentifier);
}

WTHeadingToAManualTermination::WTHeadingToAManualTermination(const LegRecord& record,
                                                             const LegContext&)
    : WaypointType(record, "(VECTORS)", record.Details.Heading) {}

void WTHeadingToAManualTermination::Connect(const LegNeighbours& neighbours,
                                            const LegContext& context) {
    if (!neighbours.Previous) {
        SetPoint(neighbours.Start ? neighbours.Start : Fix());
        return;
    }
    const std::optional<PointLatLon> previous = neighbours.PreviousPoint();
    if (!previous) {
        SetPoint(neighbours.LastKnown);
        return;
    }
    const LegSettings& settings = context.Settings();
    SetPoint(context.Project(*previous, Details.Heading, settings.VectorLength));
    const std::optional<PointLatLon> point = GetPoint();
    const std::optional<PointLatLon> next = neighbours.NextPoint();
    // The next leg is not connected yet, so its point is there only if its constructor set one.
    if (point && next) SetCourse(MagneticCourse(*point, *next, settings.Magnetic));
}
