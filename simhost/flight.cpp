/*
 * Moves the aircraft by one second of flight per call, using the autopilot variables and the GPS
 * plan. The speed is settled first, since it sets how far the position moves; position and
 * altitude then change together, and the frame runs last so that it sees both.
 */
#include "simhost/flight.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTicksPerSecond = 18;
constexpr double kKnotsPerHundredthOfMach = 5.8;
constexpr double kFeetPerMinuteUnselected = 2000;
constexpr double kCaptureFeet = 1;

void HoldSpeed(Simulator& simulator) {
    // Mach hold wins when both holds are on. The variable is in hundredths, so 78 gives 78 * 5.8 =
    // 452.4 knots.
    if (simulator.Variable(HostVariable::AutopilotMachHold) != 0) {
        simulator.SetGroundSpeed(simulator.Variable(HostVariable::AutopilotMach) *
                                 kKnotsPerHundredthOfMach);
    } else if (simulator.Variable(HostVariable::AutopilotAirspeedHold) != 0) {
        simulator.SetGroundSpeed(simulator.Variable(HostVariable::AutopilotAirspeed));
    }
}

double NextAltitude(Simulator& simulator) {
    const double altitude = simulator.Altitude();
    const double selected = simulator.Variable(HostVariable::AutopilotAltitude);
    // Zero counts as no selection, and the aircraft stays level.
    if (selected == 0) return altitude;
    const double rate = simulator.HasVerticalSpeed
                            ? simulator.Variable(HostVariable::AutopilotVerticalSpeed)
                            : std::copysign(kFeetPerMinuteUnselected, selected - altitude);
    const double next = altitude + rate / 60;
    // The selected altitude is captured when this second's step passes it or comes within a foot.
    // From 9980 feet at 2000 feet per minute, `next` is about 10013, so a selected 10000 is met
    // and returned exactly, without overshoot.
    const bool captured = std::min(altitude, next) - kCaptureFeet <= selected &&
                          selected <= std::max(altitude, next) + kCaptureFeet;
    return captured ? selected : next;
}

}  // namespace

bool FlyOneSecond(Simulator& simulator) {
    HoldSpeed(simulator);
    bool underWay = false;
    // Widened before adding, so that the largest leg number cannot overflow.
    if (const HostPosition* target = simulator.Gps.Point(int64_t{simulator.Gps.ActiveLeg} + 1)) {
        const HostPosition next =
            simulator.Position().Towards(*target, simulator.GroundSpeed() / 3600);
        simulator.MoveAircraft(next.Latitude, next.Longitude, NextAltitude(simulator));
        // Sequence is called only when the aircraft stands exactly on the target, and its answer
        // then decides whether the flight goes on.
        underWay = next != *target || simulator.Gps.Sequence();
    }
    simulator.Frame(kTicksPerSecond);
    return underWay;
}
