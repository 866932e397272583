// The World Magnetic Model 2005.
#pragma once

#include <cstdint>

#include "geo/point_lat_lon.h"

// When and how high the model is evaluated. The defaults mean 30 November 1999 at sea level.
struct MagneticSettings {
    double AltitudeFeet = 0;
    int32_t Day = 0;
    int32_t Month = 0;
    int32_t Year = 0;  // two digits: 1950 to 2049
};

// Degrees, east positive: a true course is the magnetic course plus the declination.
double Declination(PointLatLon position, const MagneticSettings& settings);

int32_t JulianDayNumber(int32_t year, int32_t month, int32_t day);

// The horizontal field in nT.
struct MagneticField {
    double North = 0;
    double East = 0;
};

// Geodetic latitude and longitude in radians, altitude in km above the ellipsoid.
MagneticField ComputeMagneticField(double latitude, double longitude, double altitude,
                                   int32_t julianDay);
