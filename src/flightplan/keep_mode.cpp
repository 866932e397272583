#include "flightplan/keep_mode.h"

#include <utility>

#include "flightplan/section_indices.h"

namespace {

// Courses and distances are left for the rebuild to compute.
FlightPlanElement CopyUserRow(const FlightPlanWaypoint& old) {
    FlightPlanWaypoint waypoint{.Name = old.Name,
                                .Position = old.Position,
                                .IsActive = old.IsActive,
                                .AltitudeRoundPow = old.AltitudeRoundPow};
    if (old.HasAltitude()) waypoint.SetAltitude(old.GetAltitude());
    waypoint.TakeSpeedFrom(old);
    return MakeFixRow(std::move(waypoint));
}

}  // namespace

RowMerger::RowMerger(std::span<const FlightPlanElement> oldRows, Section changed,
                     int32_t airportIndex, bool userRowsFirst)
    : oldRows_(oldRows),
      userRowsFirst_(userRowsFirst),
      destination_(FindSection(oldRows, Section::Destination).First) {
    int32_t departure = FindSection(oldRows, Section::Departure).First;

    // The first airport of a plan divides the user's rows, whichever of the two it is.
    const bool firstAirport = departure == kNoRow && destination_ == kNoRow &&
                              (changed == Section::Departure || changed == Section::Destination);
    if (firstAirport || changed == Section::Departure) departure = airportIndex;
    if (firstAirport || changed == Section::Destination) destination_ = airportIndex;
    CarryLeadingRows(departure);
}

void RowMerger::Add(FlightPlanElement row) {
    if (userRowsFirst_) CarryOverUserElement();
    rows_.push_back(std::move(row));
    if (!userRowsFirst_) CarryOverUserElement();
}

void RowMerger::CarryUpToDestination() {
    const int32_t last = destination_ == kNoRow ? oldPosition_ : destination_;
    while (HasOldRow() && oldPosition_ <= last) {
        CarryOverUserElement();
    }
}

std::vector<FlightPlanElement> RowMerger::Finish() && {
    while (HasOldRow()) {
        CarryOverUserElement();
    }
    return std::move(rows_);
}

void RowMerger::CarryLeadingRows(int32_t departure) {
    while (HasOldRow() && (departure == kNoRow || oldPosition_ < departure)) {
        const std::optional<FlightPlanWaypoint>& waypoint = oldRows_[oldPosition_].Waypoint;
        if (waypoint && waypoint->CreatedBy != Section::User) return;
        CarryOverUserElement();
    }
}

// Uses up the next old row, if there is one.
void RowMerger::CarryOverUserElement() {
    if (!HasOldRow()) return;
    const std::optional<FlightPlanWaypoint>& waypoint = oldRows_[oldPosition_++].Waypoint;
    if (waypoint && waypoint->CreatedBy == Section::User) rows_.push_back(CopyUserRow(*waypoint));
}
