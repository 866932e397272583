#pragma once

#include <cmath>

struct MagneticSettings;

// A position in degrees, north and east positive. Distances are nautical miles.
struct PointLatLon {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const PointLatLon&) const = default;
    bool IsFinite() const { return std::isfinite(latitude) && std::isfinite(longitude); }

    // Longitudes may be counted from -180 or from 0.
    bool IsOnGlobe() const { return std::abs(latitude) <= 90 && std::abs(longitude) <= 360; }

    // Where a great circle from `start` ends.
    static PointLatLon FromBearingDistance(PointLatLon start, double trueCourse, double distance);
    static PointLatLon FromCourseDistance(PointLatLon start, double course, double distance,
                                          double courseOffset);
    static PointLatLon FromMagneticCourse(PointLatLon start, double magneticCourse, double distance,
                                          const MagneticSettings& magnetic);

    // The point at that fraction of the great circle from one point to the other.
    static PointLatLon Interpolate(double fraction, PointLatLon from, PointLatLon to);
};
