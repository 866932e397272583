#pragma once

#include <string>

#include "drawables/icon.h"
#include "geo/point_lat_lon.h"

// A point on the map with its icon and label.
struct DrawImage {
    std::string Name;  // an empty one has no label
    PointLatLon Position;
    Icon Symbol = Icon::FlightPlanPoint;
};
