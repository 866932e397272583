#include "legs/arc_legs.h"

#include <cmath>

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

namespace {

// No radius-to-fix leg is published as nearly a full circle. One that measures so starts a little
// past its own end.
constexpr double kLongestRadiusToFixSweep = 330;

}  // namespace

// The column SweepAngle is the radial of the fix, so the station need not be looked up.
WTArcToAFix::WTArcToAFix(const LegRecord& record, const LegContext& context)
    : WaypointType(record, record.Details.WaypointCodeId, record.Details.StarRadial) {
    const std::optional<PointLatLon> fix = Fix();
    SetPoint(fix);
    if (!fix) return;
    const double start = Details.StarRadial;
    const double end = Details.SweepAngle;
    arc_ = TurnArc{.Center = context.Project(*fix, ReciprocalCourse(end), Details.DmeDistance),
                   .Radius = Details.DmeDistance,
                   .StartAngle = start,
                   .EndAngle = end,
                   .Side = PrescribedTurnOr(TurnDirection(start, end))};
}

void WTArcToAFix::Trace(LegFigure& figure) const {
    if (arc_) {
        figure.AddArc(*arc_);
        figure.Mark(arc_->Center, "dAF-" + Details.NavaidIdentifier);
    }
    figure.LineToRowPosition();
}

WTRadiusToAFix::WTRadiusToAFix(const LegRecord& record, const LegContext& context)
    : WaypointType(record, record.Details.StarFix, 0) {
    SetPoint(Fix());
    if (const auto fix = Fix()) {
        center_ = context.FindArcCenter(Details.ArcCenter, *fix, Details.Radius);
    }
}

void WTRadiusToAFix::Connect(const LegNeighbours& neighbours, const LegContext&) {
    const std::optional<PointLatLon> center = center_ ? center_ : Fix();
    const std::optional<PointLatLon> previous = neighbours.PreviousPoint();
    SetCourse(center && previous ? std::optional(FlatBearing(*center, *previous)) : std::nullopt);
}

void WTRadiusToAFix::Trace(LegFigure& figure) const {
    const std::optional<PointLatLon> fix = Fix();
    if (center_ && fix) TraceArc(figure, *center_, *fix);
    figure.LineToRowPosition();
    figure.Mark(center_ ? center_ : fix, "dRF-" + Details.ArcCenter);
}

void WTRadiusToAFix::TraceArc(LegFigure& figure, PointLatLon center, PointLatLon fix) const {
    const bool startKnown = GetCourse().has_value();
    if (!startKnown) {
        figure.Report("RF: VALID ANGLE NOT FOUND FOR START ANGLE",
                      "RRF: VALID ANGLE NOT FOUND FOR START ANGLE" + Details.ArcCenter);
    }
    const double start = GetCourse().value_or(0);
    const double end = FlatBearing(center, fix);
    const Turn side = PrescribedTurnOr(TurnDirection(start, end));

    double sweep = DegreesOfTurn(start, end, side);
    if (!startKnown || sweep > kLongestRadiusToFixSweep) sweep = std::fmin(sweep, 360 - sweep);
    figure.AddTrueArc({center, Details.Radius, start, end, side}, sweep);
}
