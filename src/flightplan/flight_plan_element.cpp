/*
 * Answers questions about a row from the points of its path, and builds the row for a single fix.
 */
#include "flightplan/flight_plan_element.h"

#include <utility>

std::span<const PointLatLon> FlightPlanElement::Points() const {
    if (!Path) return {};
    return Path->Points;
}

bool FlightPlanElement::FliesCircuit() const {
    const std::span<const PointLatLon> points = Points();
    // A lone point equals itself, so the size test keeps a fix from passing as a circuit.
    return points.size() > 1 && points.front() == points.back();
}

int32_t FlightPlanElement::LastGpsNumber() const {
    // Three points from number 4 end at 6. Without points the result is below the first number, so
    // HoldsGpsNumber finds no match.
    return FirstGpsNumber + static_cast<int32_t>(Points().size()) - 1;
}

bool FlightPlanElement::HoldsGpsNumber(int32_t number) const {
    return number >= FirstGpsNumber && number <= LastGpsNumber();
}

FlightPlanElement MakeFixRow(FlightPlanWaypoint waypoint) {
    FlightPlanElement row;
    // A waypoint off the globe still gets its row, but nothing to draw.
    if (waypoint.Position.IsOnGlobe()) {
        row.Image = DrawImage{.Name = waypoint.Name, .Position = waypoint.Position};
        row.Path = DrawPath{.Points = {waypoint.Position}};
    }
    // Moved last, because the image and path copy from it.
    row.Waypoint = std::move(waypoint);
    return row;
}
