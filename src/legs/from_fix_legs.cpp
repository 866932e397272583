/*
 * Lays out the legs that run outward from a fix, and draws their lines. A leg measured by distance
 * gets its point in its constructor when the fix is known, and otherwise in Connect, from the last
 * known position. The leg that climbs to an altitude needs its neighbours, because its climb
 * counts from where the aircraft joins the course. Connect also records how the previous leg meets
 * this one, and Trace reads that record, so Connect must come first.
 */
#include "legs/from_fix_legs.h"

#include <algorithm>
#include <cmath>

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

namespace {

// By way of a point that counts as lying on a line, the line is less than this much longer.
constexpr double kDetourOnLineNm = 0.1;

// How far along the course the point is abeam, from the course's origin; negative behind it.
double DistanceAlong(Radial course, PointLatLon point, const LegContext& context) {
    // The difference is not brought into a half circle, and the cosine does not need it: a bearing
    // of 10 on a course of 350 gives -340, whose cosine is that of 20 degrees.
    const double offCourse = context.Bearing(course.Origin, point) - course.Course;
    return DistanceNm(course.Origin, point) * std::cos(offCourse * kRadiansPerDegree);
}

}  // namespace

// A known fix was already laid out by the derived constructor. The base constructor could not do
// it, since LayOut is pure virtual there.
void AnchoredLeg::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    if (!Fix()) LayOut(neighbours.LastKnown, context);
}

// The base call comes first, because a leg with a blank fix has no end to measure to before it.
void OutboundLeg::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    AnchoredLeg::Connect(neighbours, context);
    const std::optional<PointLatLon> fix = Fix();
    const std::optional<PointLatLon> previous = neighbours.PreviousPoint();
    const std::optional<PointLatLon> end = GetPoint();
    if (!fix || !previous || !end) return;
    // Measures the detour from the fix through the previous point to the end. With 10 nm from fix
    // to end, a previous point 4 nm from the fix and 6.05 nm from the end makes 10.05, less than
    // 10.1, and counts as joined; with 6.2 nm to the end it does not. A previous point at the fix
    // itself also passes.
    joined_ = DistanceNm(*fix, *previous) + DistanceNm(*previous, *end) <
              DistanceNm(*fix, *end) + kDetourOnLineNm;
}

void OutboundLeg::Trace(LegFigure& figure) const {
    if (!joined_) figure.BeginAt(Fix());
    figure.LineToRowPosition();
}

WTCourseFromAFixToAnAlongTrackDistance::WTCourseFromAFixToAnAlongTrackDistance(
    const LegRecord& record, const LegContext& context)
    : OutboundLeg(record, record.Details.MagneticCourse) {
    if (const auto fix = Fix()) LayOut(*fix, context);
}

void WTCourseFromAFixToAnAlongTrackDistance::LayOut(PointLatLon anchor, const LegContext& context) {
    MagneticSettings magnetic = context.Settings().Magnetic;
    // The altitude is set on a copy, so the shared settings stay as they are for other legs. This
    // is also why the point is not found with context.Project, which uses the shared altitude.
    magnetic.AltitudeFeet = FirstAltitude;
    SetPoint(PointLatLon::FromMagneticCourse(anchor, Details.MagneticCourse, Details.TrackDistance,
                                             magnetic));
}

WTCourseFromAFixToADmeDistance::WTCourseFromAFixToADmeDistance(const LegRecord& record,
                                                               const LegContext& context)
    : OutboundLeg(record, record.Details.Heading) {
    if (const auto fix = Fix()) LayOut(*fix, context);
}

void WTCourseFromAFixToADmeDistance::LayOut(PointLatLon anchor, const LegContext& context) {
    const double course = Details.Heading;
    // The silent search suits a station that the leg can do without: the next statement has a
    // fallback.
    const std::optional<PointLatLon> station =
        context.FindNavaidSilently(Details.DmeIdentifier, anchor);
    // Without a station, or when the course does not meet the DME circle, the distance is measured
    // from the anchor instead: DME 12 then ends 12 nm along the course.
    SetPoint(context.ReachDme({anchor, course}, station, Details.DmeDistance)
                 .value_or(context.Project(anchor, course, Details.DmeDistance)));
}

WTCourseFromAFixToAnAltitude::WTCourseFromAFixToAnAltitude(const LegRecord& record,
                                                           const LegContext&)
    : WaypointType(record, record.Details.WaypointCodeId, record.Details.MagneticCourse) {}

void WTCourseFromAFixToAnAltitude::Connect(const LegNeighbours& neighbours,
                                           const LegContext& context) {
    const Radial outbound{Fix().value_or(neighbours.LastKnown),
                          static_cast<double>(Details.MagneticCourse)};
    if (const auto arrival = neighbours.Arrival()) {
        intercept_ = context.Intersect(*arrival, outbound);
    }
    // With no leg before it, the climb starts at the airport's elevation and is measured from the
    // origin of the course.
    if (!neighbours.Previous) {
        const double climb = context.ClimbDistance(context.AirportElevation(), FirstAltitude);
        SetPoint(context.Project(outbound.Origin, outbound.Course, climb));
        return;
    }
    // The climb starts where the plan joins the course, which can be well past the fix. A heading
    // or a course to an intercept is flown on until it meets the course; after any other leg the
    // aircraft is abeam that leg's point.
    const LegCode previous = neighbours.Previous->Code;
    const bool fliesOn = previous == LegCode::VI || previous == LegCode::CI;
    // An empty intercept also differs from the last known position, but then join_ stays empty and
    // the joint below falls back to that position.
    if (fliesOn && intercept_ != neighbours.LastKnown) join_ = intercept_;
    const PointLatLon joint = join_.value_or(neighbours.LastKnown);
    const double joined = DistanceAlong(outbound, joint, context);
    const double climb = neighbours.DistanceToAltitude(FirstAltitude, context);
    // A joint behind the fix counts as zero, so the climb never starts before the fix. Joined 4 nm
    // past it with 6 nm to climb, the leg ends 10 nm out; joined 3 nm behind it, 6 nm out.
    SetPoint(context.Project(outbound.Origin, outbound.Course, std::max(joined, 0.0) + climb));
}

void WTCourseFromAFixToAnAltitude::Trace(LegFigure& figure) const {
    figure.LineTo(join_);
    figure.LineToRowPosition();
    figure.Mark(Fix(), "dFA-" + Details.NavaidIdentifier);
    figure.Mark(intercept_ ? intercept_ : Fix());
}

WTCourseFromAFixToAManualTermination::WTCourseFromAFixToAManualTermination(const LegRecord& record,
                                                                           const LegContext&)
    : WaypointType(record, record.Details.WaypointCodeId, record.Details.MagneticCourse) {
    SetPoint(Fix());
}
