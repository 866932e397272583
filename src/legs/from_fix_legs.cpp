#include "legs/from_fix_legs.h"

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

void AnchoredLeg::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    if (!Fix()) LayOut(neighbours.LastKnown, context);
}

WTCourseFromAFixToAnAlongTrackDistance::WTCourseFromAFixToAnAlongTrackDistance(
    const LegRecord& record, const LegContext& context)
    : AnchoredLeg(record, record.Details.MagneticCourse) {
    if (const auto fix = Fix()) LayOut(*fix, context);
}

void WTCourseFromAFixToAnAlongTrackDistance::LayOut(PointLatLon anchor, const LegContext& context) {
    MagneticSettings magnetic = context.Settings().Magnetic;
    magnetic.AltitudeFeet = FirstAltitude;
    SetPoint(PointLatLon::FromMagneticCourse(anchor, Details.MagneticCourse, Details.TrackDistance,
                                             magnetic));
}

WTCourseFromAFixToADmeDistance::WTCourseFromAFixToADmeDistance(const LegRecord& record,
                                                               const LegContext& context)
    : AnchoredLeg(record, record.Details.Heading) {
    if (const auto fix = Fix()) LayOut(*fix, context);
}

void WTCourseFromAFixToADmeDistance::LayOut(PointLatLon anchor, const LegContext& context) {
    SetPoint(context.Project(anchor, Details.Heading, Details.DmeDistance));
}

WTCourseFromAFixToAnAltitude::WTCourseFromAFixToAnAltitude(const LegRecord& record,
                                                           const LegContext&)
    : WaypointType(record, record.Details.WaypointCodeId, record.Details.MagneticCourse) {}

void WTCourseFromAFixToAnAltitude::Connect(const LegNeighbours& neighbours,
                                           const LegContext& context) {
    const Radial outbound{Fix().value_or(neighbours.LastKnown),
                          static_cast<double>(Details.MagneticCourse)};
    const double fromAltitude =
        neighbours.Previous ? neighbours.Previous->FirstAltitude : context.AirportElevation();
    SetPoint(context.Project(outbound.Origin, outbound.Course,
                             context.ClimbDistance(fromAltitude, FirstAltitude)));
    if (const auto arrival = neighbours.Arrival()) {
        intercept_ = context.Intersect(*arrival, outbound);
    }
}

void WTCourseFromAFixToAnAltitude::Trace(LegFigure& figure) const {
    figure.LineToRowPosition();
    figure.Mark(Fix(), "dFA-" + Details.NavaidIdentifier);
    figure.Mark(intercept_ ? intercept_ : Fix());
}

WTCourseFromAFixToAManualTermination::WTCourseFromAFixToAManualTermination(const LegRecord& record,
                                                                           const LegContext&)
    : WaypointType(record, record.Details.WaypointCodeId, record.Details.MagneticCourse) {
    SetPoint(Fix());
}
