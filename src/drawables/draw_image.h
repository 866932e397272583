#pragma once

#include <memory>
#include <string>

#include "drawables/icon.h"
#include "geo/point_lat_lon.h"

class MapView;
struct Bitmap;
struct ImageStyle;

// A point on the map with its icon and label.
struct DrawImage {
    std::string Name;  // an empty one has no label
    PointLatLon Position;
    Icon Symbol = Icon::FlightPlanPoint;

    // `icon` is the symbol's bitmap, or a gauge's own in its place, or null.
    void Draw(const MapView& view, const std::shared_ptr<const Bitmap>& icon,
              const ImageStyle& style) const;
};
