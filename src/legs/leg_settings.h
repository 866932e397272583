// What gauges may set to shape the legs. It is read anew for every computation.
#pragma once

#include "geo/magnetic_model.h"

class PropertyRegistry;

// Distances are nautical miles.
struct LegSettings {
    MagneticSettings Magnetic;
    double Speed = 0;          // knots
    double VerticalSpeed = 0;  // feet per minute
    double MaxIntersectionDistance = 0;
    double VectorLength = 0;     // how much of a VM leg is shown
    double AngleSeparation = 0;  // degrees between the points of an arc; never near 0
    double HeadingTurnRadius = 0;
    double CourseToFixTurnRadius = 0;
    double DirectToFixTurnRadius = 0;
    double ProcedureTurnRadius = 0;
    bool CourseToFixAsPoint = false;
};

MagneticSettings ReadMagneticSettings(const PropertyRegistry& registry);
LegSettings ReadLegSettings(const PropertyRegistry& registry);
