// The moving map's projection: flat around a reference position, heading up.
#pragma once

#include <cstdint>

#include "geo/point_lat_lon.h"

// A position as the simulator holds it.
struct FixedPointPosition {
    int64_t Latitude = 0;   // metres north of the equator times 2^32
    int64_t Longitude = 0;  // 2^64 to a full turn, so differences wrap at the antimeridian

    // Keeps whole metres of latitude only.
    static FixedPointPosition FromDegrees(PointLatLon position);
};

// Pixels to the right of and below the reference; INT32_MIN for a value that cannot be projected.
struct PixelOffset {
    int32_t X = 0;
    int32_t Y = 0;
};

PixelOffset LatLonToPixel(FixedPointPosition reference, FixedPointPosition point,
                          double headingRadians, double zoom, double scaleX, double scaleY);

// Whether the short way between two points leads across the meridian opposite the reference, where
// the projection is cut open.
bool CrossesFarMeridian(FixedPointPosition reference, FixedPointPosition from,
                        FixedPointPosition to);
