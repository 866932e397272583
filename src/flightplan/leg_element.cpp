/*
 * Makes one plan row from one procedure leg. DescribeLeg fills the waypoint with what the
 * procedure publishes, and RowPosition finds a place for it. The leg then traces itself into a
 * LegFigure, from which the row takes its icon, path and debug marks. The position has to be
 * settled before the figure is made, since the figure is built with it.
 */
#include "flightplan/leg_element.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "legs/leg_figure.h"
#include "properties/property_registry.h"

namespace {

PointLatLon RowPosition(const LegList& legs, size_t index, PointLatLon airport) {
    // Signed, so that index 0 gives -1 for the neighbour before it instead of wrapping round. Only
    // the direct neighbours are tried, the earlier one first.
    const auto here = static_cast<int64_t>(index);
    for (const int64_t candidate : {here, here - 1, here + 1}) {
        const auto* leg = GetAtOrNull(legs, candidate);
        if (!leg) continue;
        if (const auto point = (*leg)->GetPoint()) return *point;
    }
    return airport;
}

AltitudeLimit AltitudeLimitOf(const WaypointType& leg) {
    switch (leg.AltitudeConstraint) {
        case AltitudeRestriction::Above: return AltitudeLimit::AtOrAbove;
        case AltitudeRestriction::Below: return AltitudeLimit::AtOrBelow;
        // A window between two altitudes has no single limit and gets None here; AltitudeWindowOf
        // keeps both its ends.
        default: return AltitudeLimit::None;
    }
}

// A window between two altitudes may come in either order, and without its second one it is the
// first altitude alone.
AltitudeWindow AltitudeWindowOf(const WaypointType& leg, int32_t altitude) {
    switch (leg.AltitudeConstraint) {
        // An open side is the extreme of int32_t, so the window can be clamped against without a
        // special case.
        case AltitudeRestriction::Above: return {altitude, std::numeric_limits<int32_t>::max()};
        case AltitudeRestriction::Below: return {std::numeric_limits<int32_t>::min(), altitude};
        case AltitudeRestriction::Between: {
            if (leg.SecondAltitude == 0) break;
            const int32_t other = ClampAltitude(leg.SecondAltitude);
            // 9000 and 7000 give the window 7000 to 9000.
            return {std::min(altitude, other), std::max(altitude, other)};
        }
        default: break;
    }
    return {altitude, altitude};
}

HoldKind HoldKindOf(const WaypointType& leg) {
    switch (leg.Code) {
        // The vertical profile holds a row of this kind at its published altitude and not within
        // its window.
        case LegCode::HA: return HoldKind::ToAltitude;
        case LegCode::HM: return HoldKind::ToManualTermination;
        default: return HoldKind::None;
    }
}

FlightPlanWaypoint DescribeLeg(const WaypointType& leg, bool debugMode) {
    FlightPlanWaypoint waypoint;
    // Repeated rows are recognised by name among other things, so the prefix can keep two legs at
    // one fix apart in debug mode.
    waypoint.SetName(debugMode ? LegLetters(leg.Code) + "-" + leg.GetLabel() : leg.GetLabel());
    waypoint.LegKind = HoldKindOf(leg);
    waypoint.AltitudeConstraint = AltitudeLimitOf(leg);
    // Zero stands for no altitude. Altitude and window are set together, so there is no window
    // without an altitude.
    if (leg.FirstAltitude != 0) {
        waypoint.ProcedureAltitude = ClampAltitude(leg.FirstAltitude);
        waypoint.ProcedureWindow = AltitudeWindowOf(leg, *waypoint.ProcedureAltitude);
    }
    if (leg.FirstSpeed != 0) waypoint.ProcedureSpeed = ClampSpeed(leg.FirstSpeed);
    // An open course is left empty, for the profile to compute from the positions. Rounding does
    // not wrap: 359.6 becomes 360, not 0.
    if (const auto course = leg.GetCourse(); course && !leg.IsCourseOpen()) {
        waypoint.Course = ToInt32(std::round(*course));
    }
    return waypoint;
}

DebugDrawable ToDrawable(const ConstructionPoint& point) {
    if (!point.Label.empty()) return DrawDebugPoint{point.Label, point.Position};
    return DrawImage{.Position = point.Position, .Symbol = Icon::DebugMarker};
}

}  // namespace

FlightPlanElement BuildLegElement(Section section, const LegList& legs, size_t index,
                                  PointLatLon airport, std::optional<PointLatLon> planEnd,
                                  bool debugMode, const PropertyRegistry& registry,
                                  Diagnostics& diagnostics) {
    const WaypointType& leg = *legs[index];

    FlightPlanWaypoint waypoint = DescribeLeg(leg, debugMode);
    waypoint.CreatedBy = section;
    waypoint.LegId = leg.Id;
    waypoint.Position = RowPosition(legs, index, airport);
    waypoint.AltitudeRoundPow = registry.GetInt(prop::NavigraphAltitudeZeroRound);

    LegFigure figure(planEnd, waypoint.Position, ReadLegSettings(registry), diagnostics);
    // Fills the figure, so the icon, path and marks can be read only after this.
    leg.Trace(figure);

    FlightPlanElement row;
    if (figure.HasIcon()) row.Image = DrawImage{waypoint.Name, waypoint.Position};
    if (!figure.Path().empty()) {
        row.Path = DrawPath{figure.Path(), section == Section::MissedApproach};
    }
    if (debugMode) {
        for (const ConstructionPoint& point : figure.Marks()) {
            row.DebugDrawables.push_back(ToDrawable(point));
        }
    }
    // Moved last, because the icon above still reads the name and position.
    row.Waypoint = std::move(waypoint);
    return row;
}
