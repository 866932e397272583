#include "simhost/flight.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTicksPerSecond = 18;
constexpr double kKnotsPerHundredthOfMach = 5.8;
constexpr double kFeetPerMinuteUnselected = 2000;

void HoldSpeed(Simulator& simulator) {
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
    if (selected == 0) return altitude;
    const double rate = std::abs(simulator.Variable(HostVariable::AutopilotVerticalSpeed));
    const double step = (rate > 0 ? rate : kFeetPerMinuteUnselected) / 60;
    return std::clamp(selected, altitude - step, altitude + step);
}

}  // namespace

bool FlyOneSecond(Simulator& simulator) {
    HoldSpeed(simulator);
    bool underWay = false;
    if (const HostPosition* target = simulator.Gps.Point(int64_t{simulator.Gps.ActiveLeg} + 1)) {
        const HostPosition next =
            simulator.Position().Towards(*target, simulator.GroundSpeed() / 3600);
        simulator.MoveAircraft(next.Latitude, next.Longitude, NextAltitude(simulator));
        underWay = next != *target || simulator.Gps.Sequence();
    }
    simulator.Frame(kTicksPerSecond);
    return underWay;
}
