#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "host/host_object.h"

// The properties of the host GPS that we use. Their names are "FlightPlan" followed by these.
enum class GpsProperty {
    DirectToDestination,
    DeleteWaypoint,
    NewWaypointLatitude,
    NewWaypointLongitude,
    AddWaypoint,
    ActiveWaypoint,
    WaypointsNumber,
    WaypointIndex,
    WaypointMagneticHeading,
    Count,
};

// The way to "fs9gps", the simulator's own GPS, whose plan the autopilot follows. While there is
// none, writes do nothing and reads give 0.
class Fs9GpsLink {
public:
    // To the GPS of the aircraft that is being loaded.
    void Connect();
    void Disconnect();

    void SetProperty(GpsProperty property, double value);
    double GetProperty(GpsProperty property);

private:
    std::optional<int32_t> Id(GpsProperty property) const;

    // The gauge may rely on the other two, so we keep them alive for as long as we hold it.
    HostRef<IPanelCCallback> panel_;
    HostRef<IAircraftCCallback> aircraft_;
    HostRef<IGaugeCCallback> gauge_;
    std::array<std::optional<int32_t>, static_cast<size_t>(GpsProperty::Count)> ids_;
};
