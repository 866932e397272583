#pragma once

#include <cstdint>
#include <vector>

#include "host/host_object.h"

inline constexpr char kHostGpsName[] = "fs9gps";

// A place in degrees. The host measures on a flat chart, with none of the modules' geodesy.
struct HostPosition {
    double Latitude = 0;
    double Longitude = 0;

    bool operator==(const HostPosition&) const = default;

    double MilesTo(HostPosition to) const;
    double BearingTo(HostPosition to) const;
    HostPosition Towards(HostPosition to, double miles) const;
};

// The simulator's own GPS. Its points count from 1, and leg k leads from point k to point k + 1.
struct HostGps {
    std::vector<HostPosition> Points;
    int32_t ActiveLeg = 0;
    int32_t SelectedPoint = 0;  // the one whose heading a gauge reads
    int32_t LiveCallbacks = 0;  // aircraft and gauge callbacks that have not been released

    // Null for a number outside the plan.
    const HostPosition* Point(int64_t number) const;

    // On to the next leg; false on the last, which stays active.
    bool Sequence();

    // How modules reach it.
    HostRef<IPanelCCallback> MakePanelCallback();
};
