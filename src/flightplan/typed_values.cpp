#include "flightplan/typed_values.h"

#include <algorithm>

namespace {

// The aircraft point's row is made from the point each time, with the point's own altitude, and
// the pilot's own rows are carried over with theirs in keep mode.
bool IsSameRow(const FlightPlanWaypoint& old, const FlightPlanWaypoint& row) {
    if (row.CreatedBy == Section::AircraftPoint || row.CreatedBy == Section::User) return false;
    if (old.CreatedBy != row.CreatedBy || old.LegId != row.LegId) return false;
    return row.LegId != 0 || (old.Name == row.Name && old.Position == row.Position);
}

void TakeTypedValues(const FlightPlanWaypoint& old, FlightPlanWaypoint& row) {
    if (old.AltitudeTyped && old.Altitude) {
        row.Altitude = old.Altitude;
        row.AltitudeTyped = true;
        row.AltitudeFromNeighbours = false;
        row.IsFlightLevel = old.IsFlightLevel;
        row.UserAltitudeSet = old.UserAltitudeSet;
    }
    if (old.SpeedTyped && old.Speed) {
        row.Speed = old.Speed;
        row.SpeedTyped = true;
        row.IsMach = old.IsMach;
        row.SpeedDecimalPow = old.SpeedDecimalPow;
        row.UserSpeedSet = old.UserSpeedSet;
    }
}

}  // namespace

void KeepTypedValues(std::span<const FlightPlanElement> oldRows,
                     std::span<FlightPlanElement> newRows) {
    for (FlightPlanElement& row : newRows) {
        if (!row.Waypoint || row.IsRepeat) continue;
        const auto old = std::ranges::find_if(oldRows, [&](const FlightPlanElement& oldRow) {
            return oldRow.Waypoint && IsSameRow(*oldRow.Waypoint, *row.Waypoint);
        });
        if (old != oldRows.end()) TakeTypedValues(*old->Waypoint, *row.Waypoint);
    }
}
