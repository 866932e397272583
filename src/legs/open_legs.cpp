#include "legs/open_legs.h"

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

ClimbLeg::ClimbLeg(const LegRecord& record, double course)
    : WaypointType(record, "(" + std::to_string(record.FirstAltitude) + ")", course),
      climbCourse_(course) {}

void ClimbLeg::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const WaypointType* previous = neighbours.Previous;
    if (previous && !previous->GetPoint()) context.Report(Code, LegProblem::NoPreviousPoint);
    const double fromAltitude = previous ? previous->FirstAltitude : neighbours.Start.Altitude;
    SetPoint(context.Project(neighbours.LastKnown, climbCourse_,
                             context.ClimbDistance(fromAltitude, FirstAltitude)));
}

WTHeadingToADmeDistance::WTHeadingToADmeDistance(const LegRecord& record, const LegContext& context)
    : WaypointType(record, record.Details.WaypointCodeId, record.Details.Heading),
      navaid_(context.FindNavaid(Code, Details.DmeIdentifier, Fix())) {
    if (!navaid_) SetPoint(Fix());
}

void WTHeadingToADmeDistance::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    SetPoint(
        context.Project(navaid_.value_or(neighbours.LastKnown), Details.Heading, Details.Distance));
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
        SetPoint(neighbours.Start.Position ? neighbours.Start.Position : Fix());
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
    if (point && next) SetCourse(MagneticCourse(*point, *next, settings.Magnetic));
}
