#pragma once

#include <vector>

#include "geo/point_lat_lon.h"

// The track of a leg, drawn along great circles. Whether it is the active one is its row's affair.
struct DrawPath {
    std::vector<PointLatLon> Points;
    bool MissedApproach = false;
};
