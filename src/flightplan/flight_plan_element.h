#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawables/draw_debug_point.h"
#include "drawables/draw_image.h"
#include "drawables/draw_path.h"
#include "flightplan/flight_plan_waypoint.h"

// A heading that a gauge puts between the waypoints. What the numbers mean is the gauge's affair.
struct FlightPlanTitle {
    std::string Name;
    std::array<double, 5> Doubles{};
};

// A row of the plan: either a title, or a waypoint with what the map shows of it.
struct FlightPlanElement {
    std::optional<FlightPlanTitle> Title;
    std::optional<FlightPlanWaypoint> Waypoint;

    std::optional<DrawImage> Image;
    std::optional<DrawPath> Path;
    std::vector<DebugDrawable> DebugDrawables;
    bool IsPathActive = false;  // the leg being flown starts at one of the path's points

    bool IsRepeat = false;  // during a rebuild: it only repeats the row before, and is to go

    // The path's points are in the host GPS under consecutive numbers from this one.
    int32_t FirstGpsNumber = 0;
    bool IsLastGuided = false;  // the path was the active one when the guidance last sequenced

    bool IsActive() const { return Waypoint && Waypoint->IsActive; }
    std::span<const PointLatLon> Points() const;
    // A hold or a procedure turn: the path comes back to the point where it began.
    bool FliesCircuit() const;
    int32_t LastGpsNumber() const;
    bool HoldsGpsNumber(int32_t number) const;
};

// The row of a fix that is flown to in a straight line: a labelled icon and a path of one point.
// A fix that a gauge or a damaged file has put off the globe is listed, but not drawn or flown.
FlightPlanElement MakeFixRow(FlightPlanWaypoint waypoint);
