// Setting the targets of the host's autopilot. A target is sent only when the host holds another.
#pragma once

#include <cstdint>
#include <optional>

#include "flightplan/flight_plan_waypoint.h"
#include "properties/property_registry.h"

// The vertical speed is left alone this close to the target altitude, in minutes at its rate.
constexpr double kCaptureMinutes = 0.1;

// What the gauges have put into the "AutoPilot" properties.
struct AutopilotSettings {
    bool Enabled = false;
    bool AltitudeEnabled = false;
    bool VerticalSpeedEnabled = false;
    bool SpeedEnabled = false;
    int32_t CruiseAltitude = 0;
    int32_t CruiseSpeed = 0;
    int32_t MaxVerticalSpeed = 0;
    int32_t MinVerticalSpeed = 0;

    // A row that names no altitude is flown at the cruise altitude.
    int32_t AltitudeOf(const FlightPlanWaypoint& waypoint) const {
        return waypoint.HasAltitude() ? waypoint.GetPathAltitude() : CruiseAltitude;
    }
};

AutopilotSettings ReadAutopilotSettings(const PropertyRegistry& registry);

// `rate` is the climb or descent to get there, in feet per minute without a sign.
void SetAltitudeTarget(const FlightPlanWaypoint& target, std::optional<double> rate,
                       const AutopilotSettings& settings);

void SetSpeedTarget(const FlightPlanWaypoint& target, const AutopilotSettings& settings);
