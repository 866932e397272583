#pragma once

#include <optional>

#include "geo/point_lat_lon.h"

// The gate for every position that may be flown. It stops the 0, 0 that the data gives a blank fix,
// and whatever is off the globe or came of a setting that makes no sense.
inline std::optional<PointLatLon> IfReal(std::optional<PointLatLon> position) {
    const bool real = position && *position != PointLatLon{} && position->IsOnGlobe();
    return real ? position : std::nullopt;
}
