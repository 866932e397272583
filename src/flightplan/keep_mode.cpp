/*
 * Weaves the user's waypoints of the old plan into the new rows. The constructor settles where the
 * airports lie in the old plan and carries the leading user rows; Merge then adds the new rows one
 * by one and appends what is left. All steps share the cursor oldPosition_, which only
 * CarryOverUserElement moves, and only forward, so no old row is used twice. The old rows are only
 * viewed and have to outlive the merger.
 */
#include "flightplan/keep_mode.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "flightplan/section_indices.h"

namespace {

// Courses and distances are left for the rebuild to compute.
FlightPlanElement CopyUserRow(const FlightPlanWaypoint& old) {
    FlightPlanWaypoint waypoint{.Name = old.Name,
                                .Position = old.Position,
                                .IsActive = old.IsActive,
                                .AltitudeRoundPow = old.AltitudeRoundPow};
    // Asked first, so that a row without an altitude stays without one.
    if (old.HasAltitude()) waypoint.SetAltitude(old.GetAltitude());
    waypoint.TakeSpeedFrom(old);
    return MakeFixRow(std::move(waypoint));
}

// An empty section matches no row.
bool BelongsTo(const FlightPlanElement& row, std::optional<Section> section) {
    return row.Waypoint && row.Waypoint->CreatedBy == section;
}

// Titles are passed over like the user's rows, but CarryOverUserElement copies only waypoints that
// are the user's.
bool IsAddedByUser(const FlightPlanElement& row) {
    return row.Title || BelongsTo(row, Section::User);
}

bool IsFromDestinationOn(const FlightPlanElement& row) {
    return BelongsTo(row, Section::Destination) || BelongsTo(row, Section::MissedApproach);
}

// The leg kind counts too, so that a hold is not taken for the plain fix at the same position.
bool AreTwins(const FlightPlanElement& a, const FlightPlanElement& b) {
    return a.Waypoint && b.Waypoint && a.Waypoint->CreatedBy == b.Waypoint->CreatedBy &&
           a.Waypoint->Position == b.Waypoint->Position &&
           a.Waypoint->LegKind == b.Waypoint->LegKind;
}

}  // namespace

RowMerger::RowMerger(std::span<const FlightPlanElement> oldRows, Section changed,
                     int32_t airportIndex, bool userRowsFirst)
    : oldRows_(oldRows),
      userRowsFirst_(userRowsFirst),
      destination_(FindSection(oldRows, Section::Destination).First) {
    int32_t departure = FindSection(oldRows, Section::Departure).First;

    // The first airport of a plan divides the user's rows, whichever of the two it is.
    const bool isAirport = changed == Section::Departure || changed == Section::Destination;
    const bool firstAirport = isAirport && departure == kNoRow && destination_ == kNoRow;
    if (firstAirport || changed == Section::Departure) departure = airportIndex;
    if (firstAirport || changed == Section::Destination) destination_ = airportIndex;
    // With a negative index the airport has no given place, and CatchUpWith looks for its twin as
    // for other rows.
    if (isAirport && airportIndex >= 0) placedAirport_ = changed;
    CarryLeadingRows(departure);
}

std::vector<FlightPlanElement> RowMerger::Merge(std::vector<FlightPlanElement> newRows) && {
    bool arrived = false;
    for (auto row = newRows.begin(); row != newRows.end();) {
        // A row and the repeats right behind it are added as one block, which uses up one old row
        // and is not split by a user's row.
        const auto next =
            std::ranges::find_if_not(row + 1, newRows.end(), &FlightPlanElement::IsRepeat);
        if (IsFromDestinationOn(*row) && !std::exchange(arrived, true)) {
            CarryUpToDestination();
        }
        Add({row, next});
        row = next;
    }
    while (HasOldRow()) {
        CarryOverUserElement();
    }
    return std::move(rows_);
}

// With old rows A, U, B and new rows A, B, where U is the user's, A uses up the old A, and B first
// catches up past U, which gives A, U, B.
void RowMerger::Add(std::span<FlightPlanElement> rowAndRepeats) {
    CatchUpWith(rowAndRepeats.front());
    if (userRowsFirst_) CarryOverUserElement();
    std::ranges::move(rowAndRepeats, std::back_inserter(rows_));
    if (!userRowsFirst_) CarryOverUserElement();
}

// Moves on to the row's twin in the old plan, if only the user's rows and titles lie before that.
void RowMerger::CatchUpWith(const FlightPlanElement& row) {
    // Catching up here would carry user rows ahead of the airport that belong behind its given
    // index.
    if (BelongsTo(row, placedAirport_)) return;
    const auto next =
        std::ranges::find_if_not(oldRows_.begin() + oldPosition_, oldRows_.end(), IsAddedByUser);
    if (next == oldRows_.end() || !AreTwins(*next, row)) return;
    while (oldPosition_ < next - oldRows_.begin()) {
        CarryOverUserElement();
    }
}

void RowMerger::CarryLeadingRows(int32_t departure) {
    while (HasOldRow() && (departure == kNoRow || oldPosition_ < departure) &&
           IsAddedByUser(oldRows_[oldPosition_])) {
        CarryOverUserElement();
    }
}

// Catches up with the old plan, so that what lay before its destination still does.
void RowMerger::CarryUpToDestination() {
    // With the destination at 4 and the cursor at 2, rows 2 to 4 are used up, unless one is itself
    // from the destination on: that one is left for Add to pair. Without a destination at most one
    // row is used.
    const int32_t last = destination_ == kNoRow ? oldPosition_ : destination_;
    while (HasOldRow() && oldPosition_ <= last && !IsFromDestinationOn(oldRows_[oldPosition_])) {
        CarryOverUserElement();
    }
}

// Uses up the next old row, if there is one.
void RowMerger::CarryOverUserElement() {
    if (!HasOldRow()) return;
    // The cursor moves on even when nothing is copied, which is what ends the loops of the
    // callers.
    const std::optional<FlightPlanWaypoint>& waypoint = oldRows_[oldPosition_++].Waypoint;
    if (waypoint && waypoint->CreatedBy == Section::User) rows_.push_back(CopyUserRow(*waypoint));
}
