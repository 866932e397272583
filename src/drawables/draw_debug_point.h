#pragma once

#include <string>
#include <variant>

#include "drawables/draw_image.h"
#include "geo/point_lat_lon.h"

class BitmapCache;

// A pulsing, labelled target on a construction point of a leg.
struct DrawDebugPoint {
    std::string Name;
    PointLatLon Position;
    mutable size_t Phase = 0;  // of the pulse, which every draw moves on

    void Draw(const MapView& view, const BitmapCache& bitmaps) const;
};

// What a row shows in debug mode: targets, and images with Icon::DebugMarker.
using DebugDrawable = std::variant<DrawDebugPoint, DrawImage>;
