// Finding airports, navaids and waypoints by identifier or by position, and the runways of an
// airport. Identifiers are compared exactly.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "navdb/any_point.h"

class SqliteDatabase;

// Each stands for the type letter of its points.
enum class PointTable : char { Airports = 'A', Ndbs = 'N', Vors = 'V', Waypoints = 'W' };

std::vector<AnyPoint> FindPoints(SqliteDatabase& database, PointTable table,
                                 std::string_view identifier);

// The alphabetically first identifier of the tables that is LIKE `typed` + "%". There is nothing
// to complete when `typed` is a whole identifier already.
std::optional<std::string> CompleteIdentifier(SqliteDatabase& database,
                                              std::span<const PointTable> tables,
                                              std::string_view typed);

// A box that reaches as far east and west as north and south, across the antimeridian too; from
// near a pole it takes in every longitude. The points in it come nearest first, by the difference
// in latitude plus that in longitude, which counts for what it measures at the centre.
struct NearestQuery {
    PointLatLon Centre;
    double HalfSide = 0;  // degrees of latitude
    int32_t Limit = 0;    // negative for none
};

std::vector<AnyPoint> FindNearestPoints(SqliteDatabase& database, PointTable table,
                                        const NearestQuery& query);

// As much of a point as the map shows.
struct MapPoint {
    std::string Identifier;
    PointLatLon Position;
    bool HasDme = false;
};

std::vector<MapPoint> FindNearestMapPoints(SqliteDatabase& database, PointTable table,
                                           const NearestQuery& query);

std::vector<RunwayRecord> FindRunways(SqliteDatabase& database, std::string_view airport);
std::vector<RunwayRecord> FindRunwaysNamed(SqliteDatabase& database, std::string_view airport,
                                           std::string_view idCode);
// At most one.
std::vector<RunwayRecord> FindLongestRunway(SqliteDatabase& database, std::string_view airport);
