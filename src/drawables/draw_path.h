#pragma once

#include <vector>

#include "geo/point_lat_lon.h"

class MapView;
struct PathStyle;

// The track of a leg, drawn along great circles. Whether it is the active one is its row's affair.
struct DrawPath {
    std::vector<PointLatLon> Points;
    bool MissedApproach = false;

    void DrawLines(const MapView& view, const PathStyle& style) const;

    // From the last point, if there is one.
    void DrawLineToPoint(const MapView& view, PointLatLon point, const PathStyle& style) const;
};
