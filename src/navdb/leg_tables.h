// The one description of the 23 leg tables, from which they are created, filled and read.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "navdb/leg_code.h"

// A row of any leg table. The columns that its table lacks stay 0 or empty.
struct LegDetails {
    std::string WaypointCodeId;
    std::string NavaidIdentifier;
    std::string DmeIdentifier;
    std::string FixIdentifier;
    std::string StarFix;
    std::string ArcCenter;

    int32_t TurnDirection = 0;  // 0 shortest, 1 left, 2 right
    int32_t MagneticCourse = 0;
    int32_t Course = 0;
    int32_t Heading = 0;
    int32_t InterceptCourse = 0;
    int32_t InboundCourse = 0;
    int32_t StarRadial = 0;
    int32_t OutboundRadialFromFix = 0;
    int32_t LegDistanceType = 0;  // 0 nautical miles, 1 seconds

    double WaypointLatitude = 0;
    double WaypointLongitude = 0;
    double WaypointBearing = 0;
    double WaypointDistance = 0;
    double SweepAngle = 0;
    double DmeDistance = 0;
    double Distance = 0;
    double TrackDistance = 0;
    double Radial = 0;
    double FirstTurn = 0;
    double TurnLimitToFix = 0;
    double OutboundDistanceFromFix = 0;
    double Radius = 0;
    double LegDistance = 0;
};

struct LegColumn {
    std::string_view Name;
    // The member's type is the column's type too.
    std::variant<std::string LegDetails::*, int32_t LegDetails::*, double LegDetails::*> Member;
};

struct LegTable {
    LegCode Code;
    std::string_view Letters;
    std::string_view EnumName;
    std::string_view Name;
    std::vector<LegColumn> Columns;  // those after the key, WTId
};

// In the order of the codes.
std::span<const LegTable> LegTables();

// Null for a number that is no leg code.
const LegTable* FindLegTable(LegCode code);

// Such as "CF"; empty for a number that is no leg code.
std::string LegLetters(LegCode code);
