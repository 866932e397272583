#pragma once

#include <optional>

#include "geo/geodesy.h"
#include "legs/procedure_legs.h"

// What lies around a leg in the second pass. The previous leg has been through that pass, and the
// next one has not.
struct LegNeighbours {
    const WaypointType* Previous = nullptr;
    const WaypointType* Next = nullptr;
    SectionStart Start;

    // The last point of the legs so far; before there is one, the section's start or the airport.
    PointLatLon LastKnown;

    std::optional<PointLatLon> PreviousPoint() const;
    std::optional<PointLatLon> NextPoint() const;

    // The previous leg's point, and its course onward from there.
    std::optional<Radial> Arrival() const;

    // The line on which the next leg comes in, from its point backwards.
    std::optional<Radial> NextInboundLine() const;
};
