/*
 * Finds and marks rows of the plan and adds up its leg distances. Rows are looked up by the host
 * GPS numbers they hold, and ActivateLeg sets the marks from which the remaining distances are
 * counted. ComputeDistances therefore has to run after the active row or a leg distance changes.
 */
#include "flightplan/flight_plan.h"

#include <algorithm>

// The pointers lead into Rows and are invalid once rows are added, removed or moved.
std::vector<FlightPlanWaypoint*> FlightPlan::Waypoints() {
    std::vector<FlightPlanWaypoint*> waypoints;
    waypoints.reserve(Rows.size());
    for (FlightPlanElement& row : Rows) {
        if (row.Waypoint) waypoints.push_back(&*row.Waypoint);
    }
    return waypoints;
}

int32_t FlightPlan::GetActiveIndex() const {
    const auto active = std::ranges::find_if(Rows, &FlightPlanElement::IsActive);
    return active == Rows.end() ? 0 : static_cast<int32_t>(active - Rows.begin());
}

FlightPlanElement* FlightPlan::FindElementByGpsNumber(int32_t number) {
    const auto holder = std::ranges::find_if(
        Rows, [number](const FlightPlanElement& row) { return row.HoldsGpsNumber(number); });
    return holder == Rows.end() ? nullptr : &*holder;
}

void FlightPlan::ActivateLeg(int32_t fromGpsNumber, int32_t toGpsNumber) {
    const FlightPlanElement* from = FindElementByGpsNumber(fromGpsNumber);
    if (!from) return;
    const FlightPlanElement* to = FindElementByGpsNumber(toGpsNumber);
    // Visits all rows, so the marks of the former leg are cleared in the same pass.
    for (FlightPlanElement& row : Rows) {
        row.IsPathActive = &row == from;
        if (row.Waypoint) row.Waypoint->IsActive = &row == (to ? to : from);
    }
}

void FlightPlan::ComputeRouteTotals() {
    const std::vector<FlightPlanWaypoint*> waypoints = Waypoints();
    WholeDistance = 0;
    for (const FlightPlanWaypoint* waypoint : waypoints) {
        WholeDistance += waypoint->LegDistance.value_or(0);
    }
    // Gauges know this figure as the whole plan less the row's own leg, not as the distance to go.
    for (FlightPlanWaypoint* waypoint : waypoints) {
        // With legs of 10, 20 and 30 after the first row, the whole is 60 and the rows get 60, 50,
        // 40 and 30.
        const bool first = waypoint == waypoints.front();
        waypoint->TotalDistance =
            WholeDistance - (first ? 0 : waypoint->LegDistance.value_or(kUnsetValue));
    }
}

void FlightPlan::ComputeDistances() {
    const auto active = static_cast<size_t>(GetActiveIndex());
    RemainingWholeDistance = 0;
    for (size_t index = 0; index < Rows.size(); ++index) {
        std::optional<FlightPlanWaypoint>& waypoint = Rows[index].Waypoint;
        if (!waypoint) continue;
        // A running sum from the active row: with legs of 10, 20 and 30 and row 1 active, rows 0
        // to 3 get 0, 0, 20 and 50. The active row's own leg is not counted.
        if (index > active) RemainingWholeDistance += waypoint->LegDistance.value_or(0);
        waypoint->RemainingDistance = RemainingWholeDistance;
    }
}
