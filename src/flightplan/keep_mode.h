#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "flightplan/flight_plan_element.h"

// Carries the user's waypoints of the old plan over into the rows of a new one. It walks the two in
// step. Where the old plan goes on with the same row as the new, the user's rows stay ahead of that
// row. Any other new row is paired with the next old one, which is copied beside it if it is the
// user's.
class RowMerger {
public:
    // When the changed section is an airport, `airportIndex` is the old row that stands for it.
    RowMerger(std::span<const FlightPlanElement> oldRows, Section changed, int32_t airportIndex,
              bool userRowsFirst);

    // The repeats must have been marked: the old plan has none to pair them with.
    std::vector<FlightPlanElement> Merge(std::vector<FlightPlanElement> newRows) &&;

private:
    bool HasOldRow() const { return oldPosition_ < std::ssize(oldRows_); }
    void Add(std::span<FlightPlanElement> rowAndRepeats);
    void CatchUpWith(const FlightPlanElement& row);
    void CarryLeadingRows(int32_t departure);
    void CarryUpToDestination();
    void CarryOverUserElement();

    std::span<const FlightPlanElement> oldRows_;
    bool userRowsFirst_;
    int32_t oldPosition_ = 0;
    int32_t destination_;
    std::optional<Section> placedAirport_;  // the gauge has said where it goes
    std::vector<FlightPlanElement> rows_;
};
