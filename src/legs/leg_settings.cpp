/*
 * Copies the registry's current values into plain structs, so a later change in the registry does
 * not reach a computation under way.
 */
#include "legs/leg_settings.h"

#include <cmath>

#include "properties/property_registry.h"

namespace {

// At most 720 points to a full circle.
constexpr double kMinAngleSeparation = 0.5;

}  // namespace

MagneticSettings ReadMagneticSettings(const PropertyRegistry& registry) {
    return {.AltitudeFeet = registry.Get(prop::MagneticAproximatedAltitude),
            .Day = registry.GetInt(prop::MagneticDay),
            .Month = registry.GetInt(prop::MagneticMonth),
            .Year = registry.GetInt(prop::MagneticYear)};
}

// AngleSeparation is the one value bounded here, because LegFigure steps along an arc by it and
// would not get to the end with a step of 0. A setting of 0, -3 or NaN becomes 0.5, as std::fmax
// prefers a number to NaN, while 5 stays 5.
LegSettings ReadLegSettings(const PropertyRegistry& registry) {
    return {
        .Magnetic = ReadMagneticSettings(registry),
        .Speed = registry.Get(prop::AircraftEstimatedVelocity),
        .VerticalSpeed = registry.Get(prop::AircraftFeetPerMinute),
        .MaxIntersectionDistance = registry.Get(prop::MaxDistanceForIntersections),
        .VectorLength = registry.Get(prop::EstimatedDistanceOnNMForVM),
        .AngleSeparation = std::fmax(registry.Get(prop::MapAngleSeparation), kMinAngleSeparation),
        .HeadingTurnRadius = registry.Get(prop::EstimatedRadius),
        .CourseToFixTurnRadius = registry.Get(prop::EstimatedRadiusCF),
        .DirectToFixTurnRadius = registry.Get(prop::EstimatedRadiusDF),
        .ProcedureTurnRadius = registry.Get(prop::EstimatedRadiusPI),
        .CourseToFixAsPoint = registry.Get(prop::FlightPlanCFAsPoint) > 0,
    };
}
