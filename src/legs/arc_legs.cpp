#include "legs/arc_legs.h"

#include <cmath>

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

namespace {

// No radius-to-fix leg is published as nearly a full circle. One that measures so starts a little
// past its own end.
constexpr double kLongestRadiusToFixSweep = 330;

// How far inside or outside a DME arc the aircraft may be, and count as on it.
constexpr double kOnArcNm = 2;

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
    SetExitCourse(CourseAtAngle(end, arc_->Side));
}

// The published radial can be the outer boundary of an arc that is joined further along.
void WTArcToAFix::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const std::optional<PointLatLon> entry = neighbours.PreviousPoint();
    if (!arc_ || !entry) return;
    TurnArc rest = *arc_;
    rest.StartAngle = context.Bearing(rest.Center, *entry);
    const bool onCircle = std::abs(DistanceNm(rest.Center, *entry) - rest.Radius) <= kOnArcNm;
    if (onCircle && rest.Sweep() <= arc_->Sweep()) arc_ = rest;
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

void WTRadiusToAFix::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const std::optional<PointLatLon> fix = Fix();
    const std::optional<PointLatLon> center = center_ ? center_ : fix;
    entry_ = neighbours.PreviousPoint();
    SetCourse(center && entry_ ? std::optional(FlatBearing(*center, *entry_)) : std::nullopt);

    if (center_ && fix) {
        const double radial = ReciprocalCourse(context.Bearing(*fix, *center_));
        SetExitCourse(CourseAtAngle(radial, TrueArc(*center_, *fix).Side));
    } else if (entry_ && fix) {
        SetExitCourse(context.Bearing(*entry_, *fix));  // without its centre it is a straight line
    }
}

void WTRadiusToAFix::Trace(LegFigure& figure) const {
    const std::optional<PointLatLon> fix = Fix();
    if (center_ && fix) TraceArc(figure, TrueArc(*center_, *fix));
    figure.LineToRowPosition();
    figure.Mark(center_ ? center_ : fix, "dRF-" + Details.ArcCenter);
}

TurnArc WTRadiusToAFix::TrueArc(PointLatLon center, PointLatLon fix) const {
    // The flat bearing that is the leg's course would begin the arc well off the entry point.
    const double start = entry_ ? TrueBearing(center, *entry_) : 0;
    const double end = TrueBearing(center, fix);
    return {center, Details.Radius, start, end, PrescribedTurnOr(TurnDirection(start, end))};
}

void WTRadiusToAFix::TraceArc(LegFigure& figure, const TurnArc& arc) const {
    if (!entry_) {
        figure.Report("RF: VALID ANGLE NOT FOUND FOR START ANGLE",
                      "RRF: VALID ANGLE NOT FOUND FOR START ANGLE" + Details.ArcCenter);
    }
    double sweep = DegreesOfTurn(arc.StartAngle, arc.EndAngle, arc.Side);
    if (!entry_ || sweep > kLongestRadiusToFixSweep) sweep = std::fmin(sweep, 360 - sweep);
    figure.AddTrueArc(arc, sweep);
}
