/*
 * Reads the host's variables and scales them to degrees, feet and knots. The arithmetic is done in
 * double and narrowed to float at the end.
 */
#include "flightplan/aircraft_state.h"

#include "host/panel_services.h"

namespace {

constexpr double kLatitudeUnitsPerDegree = 111130.555557;
constexpr double kLongitudeUnitsPerDegree = 781874935307.4;
constexpr double kLongitudeUnitsAt180 = 140737488355332.0;
constexpr double kFeetPerMetre = 3.2808399;
constexpr double kKnotsPerMetrePerSecond = 1.94384449244;

}  // namespace

PointLatLon ReadAircraftPosition() {
    const double north = ReadHostVariable(HostVariable::Latitude);
    const double east = ReadHostVariable(HostVariable::Longitude);
    // The host counts longitude eastward through the full circle, while the plan uses negative
    // degrees for west: 270 becomes -90. Exactly 180 stays as it is.
    const double wrap = east > kLongitudeUnitsAt180 ? 360 : 0;
    return {.latitude = static_cast<float>(north / kLatitudeUnitsPerDegree),
            .longitude = static_cast<float>(east / kLongitudeUnitsPerDegree - wrap)};
}

float ReadAircraftAltitude() {
    return static_cast<float>(ReadHostVariable(HostVariable::AltitudeMetres) * kFeetPerMetre);
}

float ReadGroundSpeed() {
    return static_cast<float>(ReadHostVariable(HostVariable::GroundSpeed) *
                              kKnotsPerMetrePerSecond);
}
