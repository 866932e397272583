// The points and runways of the navigation data, as plain values. Heights and lengths are in feet.
#pragma once

#include <cstdint>
#include <string>

#include "geo/point_lat_lon.h"

struct CommonPoint {
    int32_t Id = 0;  // the row in the point's own table
    std::string Identifier;
    std::string Type;  // "A" airport, "V" VOR, "N" NDB, "W" waypoint; empty for no point
    PointLatLon Position;
};

struct Airport : CommonPoint {
    std::string Name;
    int32_t Elevation = 0;
    int32_t TransitionAltitude = 0;
    int32_t TransitionLevel = 0;
    int32_t LongestRunway = 0;
};

// A VOR or an NDB; only the type letter tells the two apart.
struct Navaid : CommonPoint {
    std::string Name;
    double Frequency = 0;
    bool HasDme = false;
    int32_t Range = 0;
    int32_t Elevation = 0;
    std::string CountryCode;
    bool ExcludeFromAutoTune = false;
};

struct Waypoint : CommonPoint {
    std::string CountryCode;
};

struct RunwayRecord {
    int32_t RunwayId = 0;
    int32_t AirportId = 0;
    std::string IdCode;  // the designator, such as "27L"
    int32_t Heading = 0;
    int32_t Length = 0;
    int32_t Width = 0;
    int32_t IlsAvailable = 0;
    double IlsFrequency = 0;
    int32_t IlsHeading = 0;
    PointLatLon Threshold;
    int32_t ElevationAtThreshold = 0;
    double GlideSlopeAngle = 0;
    int32_t ThresholdOverflyingHeight = 0;
    int32_t SurfaceType = 0;   // an id of SurfaceTypeEnum
    int32_t RunwayStatus = 0;  // an id of RunwayStatusEnum
};
