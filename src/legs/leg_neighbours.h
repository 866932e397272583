#pragma once

#include <optional>

#include "geo/geodesy.h"
#include "legs/waypoint_type.h"

// What lies around a leg in the second pass. The previous leg has been through that pass, and the
// next one has not.
struct LegNeighbours {
    const WaypointType* Previous = nullptr;
    const WaypointType* Next = nullptr;
    std::optional<PointLatLon> Start;  // of the section
    std::optional<double> StartTrack;  // on which the aircraft comes to the start, if known

    // The last point of the legs so far; before there is one, the section's start or the airport.
    PointLatLon LastKnown;

    // The last altitude that the legs so far state; before there is one, the section's start.
    double LastAltitude = 0;

    std::optional<PointLatLon> PreviousPoint() const;
    std::optional<PointLatLon> NextPoint() const;

    // The previous leg's point, and its course onward from there.
    std::optional<Radial> Arrival() const;

    // The line on which the next leg comes in, from its point backwards.
    std::optional<Radial> NextInboundLine() const;

    // The length of a leg that ends at that altitude.
    double DistanceToAltitude(double altitude, const LegContext& context) const;
};
