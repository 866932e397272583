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
    entry_ = neighbours.PreviousPoint();
    SetCourse(center && entry_ ? std::optional(FlatBearing(*center, *entry_)) : std::nullopt);
}

void WTRadiusToAFix::Trace(LegFigure& figure) const {
    const std::optional<PointLatLon> fix = Fix();
    if (center_ && fix) TraceArc(figure, *center_, *fix);
    figure.LineToRowPosition();
    figure.Mark(center_ ? center_ : fix, "dRF-" + Details.ArcCenter);
}

void WTRadiusToAFix::TraceArc(LegFigure& figure, PointLatLon center, PointLatLon fix) const {
    if (!entry_) {
        figure.Report("RF: VALID ANGLE NOT FOUND FOR START ANGLE",
                      "RRF: VALID ANGLE NOT FOUND FOR START ANGLE" + Details.ArcCenter);
    }
    // The flat bearing that is the leg's course would begin the arc well off the entry point.
    const double start = entry_ ? TrueBearing(center, *entry_) : 0;
    const double end = TrueBearing(center, fix);
    const Turn side = PrescribedTurnOr(TurnDirection(start, end));

    double sweep = DegreesOfTurn(start, end, side);
    if (!entry_ || sweep > kLongestRadiusToFixSweep) sweep = std::fmin(sweep, 360 - sweep);
    figure.AddTrueArc({center, Details.Radius, start, end, side}, sweep);
}
