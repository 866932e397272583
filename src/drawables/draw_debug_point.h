#pragma once

#include <string>
#include <variant>

#include "drawables/draw_image.h"
#include "geo/point_lat_lon.h"

// A pulsing, labelled target on a construction point of a leg.
struct DrawDebugPoint {
    std::string Name;
    PointLatLon Position;
};

// What a row shows in debug mode: targets, and images with Icon::DebugMarker.
using DebugDrawable = std::variant<DrawDebugPoint, DrawImage>;
