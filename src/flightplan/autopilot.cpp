/*
 * Passes a waypoint's altitude, vertical speed and airspeed or Mach number to the host's
 * autopilot. Each target is read back first and sent only if it differs, so these functions can be
 * called repeatedly. Of the switches in the settings, only the one for vertical speed is tested
 * here; the rest are for the caller to check.
 */
#include "flightplan/autopilot.h"

#include <cmath>

#include "flightplan/aircraft_state.h"
#include "host/panel_services.h"

namespace {

// Pairs the variable that tells a setting's present value with the event that changes it.
struct Target {
    HostVariable Variable;
    HostEvent Event;
};

struct SpeedMode {
    Target Hold;
    Target Speed;
};

constexpr Target kAltitude{HostVariable::AutopilotAltitude, HostEvent::SetAltitude};
constexpr Target kVerticalSpeed{HostVariable::AutopilotVerticalSpeed, HostEvent::SetVerticalSpeed};
constexpr SpeedMode kAirspeed{{HostVariable::AutopilotAirspeedHold, HostEvent::AirspeedHoldOn},
                              {HostVariable::AutopilotAirspeed, HostEvent::SetAirspeed}};
constexpr SpeedMode kMach{{HostVariable::AutopilotMachHold, HostEvent::MachHoldOn},
                          {HostVariable::AutopilotMach, HostEvent::SetMach}};

float Read(Target target) {
    return static_cast<float>(ReadHostVariable(target.Variable));
}

void Set(Target target, int32_t value) {
    // Both sides are compared as floats, so that the narrowing in Read cannot by itself make equal
    // values differ.
    if (Read(target) != static_cast<float>(value)) SendHostEvent(target.Event, value);
}

// Gives the unsigned rate the direction of the target and keeps it within the limits. At a rate of
// 1500 nothing is sent within 150 feet of the target; 1000 feet below it the result is +1500, or
// +1200 if that is the maximum.
void SetVerticalSpeed(double targetAltitude, double rate, const AutopilotSettings& settings) {
    const double climb = targetAltitude - ToInt32(ReadAircraftAltitude());
    // Written as a negated comparison so that a NaN rate also leaves the vertical speed alone.
    if (rate != 0 && !(std::abs(climb) > rate * kCaptureMinutes)) return;

    // Without a rate there is no direction: the aircraft stays level whatever the limits are.
    const double sign = rate == 0 ? 0 : std::copysign(1, climb);
    if (rate < settings.MinVerticalSpeed) rate = settings.MinVerticalSpeed;
    // Applied last, so the maximum wins if the limits contradict each other.
    if (rate > settings.MaxVerticalSpeed) rate = settings.MaxVerticalSpeed;
    Set(kVerticalSpeed, ToInt32(sign * rate));
}

}  // namespace

AutopilotSettings ReadAutopilotSettings(const PropertyRegistry& registry) {
    // A switch is on for values above zero; negative ones count as off.
    return {.Enabled = registry.Get(prop::AutoPilotEnabled) > 0,
            .AltitudeEnabled = registry.Get(prop::AutoPilotAltitudeEnabled) > 0,
            .VerticalSpeedEnabled = registry.Get(prop::AutoPilotVSAltitudeEnabled) > 0,
            .SpeedEnabled = registry.Get(prop::AutoPilotSpeedEnabled) > 0,
            .CruiseAltitude = registry.GetInt(prop::AutoPilotCruiseAltitude),
            .CruiseSpeed = registry.GetInt(prop::AutoPilotCruiseSpeed),
            .MaxVerticalSpeed = registry.GetInt(prop::AutoPilotMaxVS),
            .MinVerticalSpeed = registry.GetInt(prop::AutoPilotMinVS)};
}

void SetAltitudeTarget(const FlightPlanWaypoint& target, std::optional<double> rate,
                       const AutopilotSettings& settings) {
    // The vertical speed aims at the target just set, so that its sign turns with the target.
    const int32_t altitude = settings.AltitudeOf(target);
    Set(kAltitude, altitude);
    // With no rate the altitude is still set, and the vertical speed stays as the host has it.
    if (rate && settings.VerticalSpeedEnabled) SetVerticalSpeed(altitude, *rate, settings);
}

void SetSpeedTarget(const FlightPlanWaypoint& target, const AutopilotSettings& settings) {
    const SpeedMode& mode = target.HasMachSpeed() ? kMach : kAirspeed;
    // The hold is switched on only when it is off, before its speed is set.
    if (Read(mode.Hold) == 0) SendHostEvent(mode.Hold.Event, 1);
    Set(mode.Speed, target.HasSpeed() ? target.GetSpeed() : settings.CruiseSpeed);
}
