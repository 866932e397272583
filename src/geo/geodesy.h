// Measuring on a spherical earth, in degrees and nautical miles.
#pragma once

#include <cstdint>
#include <optional>

#include "geo/angles.h"
#include "geo/magnetic_model.h"
#include "geo/point_lat_lon.h"

constexpr double kEarthRadiusNm = 3443.89849;

// Use DistanceNm: it gives the distances that gauges are shown. The other is the same measure in
// single precision, kept where that rounding decides: the limits of turns and intercepts, and the
// order of the nearest search.
double DistanceNm(PointLatLon from, PointLatLon to);
float DistanceNmHaversine(PointLatLon from, PointLatLon to);
double CentralAngle(PointLatLon from, PointLatLon to);  // radians

// The bearing on a flat grid of degrees; 180 for equal points.
double FlatBearing(PointLatLon from, PointLatLon to);

// The great circle's course at `from`, in -180..180.
double TrueBearing(PointLatLon from, PointLatLon to);

// The same, truncated to 0..359.
int32_t InitialCourse(PointLatLon from, PointLatLon to, double offset);
int32_t TrueCourse(PointLatLon from, PointLatLon to);
int32_t MagneticCourse(PointLatLon from, PointLatLon to, const MagneticSettings& magnetic);

struct Radial {
    PointLatLon Origin;
    double Course = 0;
};

// Where two radials meet, if they do so within `maxDistance` of both origins (0: no limit).
std::optional<PointLatLon> RadialIntersection(Radial first, Radial second, double maxDistance);
std::optional<PointLatLon> RadialIntersectionMagnetic(Radial first, Radial second,
                                                      double maxDistance,
                                                      const MagneticSettings& magnetic);

// How far a true course runs until it first crosses a circle; none when it never does ahead.
std::optional<double> DistanceToCircle(Radial track, PointLatLon center, double radius);

// How far a point is from a segment. Abeam the segment the measure is flat and only roughly in
// nautical miles, so it serves to compare segments.
double CrossTrackDistanceNm(PointLatLon start, PointLatLon end, PointLatLon point);

// The distance flown in a climb or descent: feet, knots, feet per minute.
double DistanceForAltitudeChange(double fromAltitude, double toAltitude, double speed,
                                 double verticalSpeed);
