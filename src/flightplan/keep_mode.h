#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "flightplan/flight_plan_element.h"

// Collects the rows of a new plan, and carries the user's waypoints of the old one over to about
// the same places. It walks the old rows in step with the new: each new row is paired with the next
// old one, which is copied beside it if it is the user's.
class RowMerger {
public:
    // Outside keep mode there are no old rows. When the changed section is an airport,
    // `airportIndex` is the old row that stands for it.
    RowMerger(std::span<const FlightPlanElement> oldRows, Section changed, int32_t airportIndex,
              bool userRowsFirst);

    void Add(FlightPlanElement row);

    // Catches up with the old plan, so that what lay before its destination still does.
    void CarryUpToDestination();

    std::vector<FlightPlanElement> Finish() &&;

private:
    bool HasOldRow() const { return oldPosition_ < std::ssize(oldRows_); }
    void CarryLeadingRows(int32_t departure);
    void CarryOverUserElement();

    std::span<const FlightPlanElement> oldRows_;
    bool userRowsFirst_;
    int32_t oldPosition_ = 0;
    int32_t destination_;
    std::vector<FlightPlanElement> rows_;
};
