#pragma once

#include <cstdint>
#include <vector>

#include "flightplan/flight_plan_element.h"

// The rows in flight order. Gauges count them from 0, titles included.
struct FlightPlan {
    std::vector<FlightPlanElement> Rows;
    double WholeDistance = 0;
    double RemainingWholeDistance = 0;  // from the active row on

    // The waypoints of the rows that are no titles.
    std::vector<FlightPlanWaypoint*> Waypoints();

    // The first active row; 0 when there is none.
    int32_t GetActiveIndex() const;

    // Null when no row holds that point of the host GPS.
    FlightPlanElement* FindElementByGpsNumber(int32_t number);

    // Marks the leg between two points of the host GPS: the path that it starts on, and the row
    // that it leads to. The row of the start stands in for an end that no row holds;
    // without a start nothing changes.
    void ActivateLeg(int32_t fromGpsNumber, int32_t toGpsNumber);

    void ComputeRouteTotals();
    void ComputeDistances();
};
