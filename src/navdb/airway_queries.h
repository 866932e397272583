// Airways are stored in one direction, and are followed in that direction only. Names are not
// unique: neither those of airways nor those of fixes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navdb/route_segment.h"

class SqliteDatabase;

// A segment with its place in the airway network.
struct AirwaySegment {
    std::string RouteIdentifier;
    int32_t SegmentId = 0;  // consecutive along an airway
    int32_t RouteId = 0;
    RouteSegment Segment;
};

// All of these answer in the order of the segment ids.
std::vector<AirwaySegment> FindSegmentsLeaving(SqliteDatabase& database, std::string_view fix);
std::vector<AirwaySegment> FindSegmentsLeavingOrReaching(SqliteDatabase& database,
                                                         std::string_view airway,
                                                         std::string_view start,
                                                         std::string_view end);
std::vector<RouteSegment> ReadSegmentRange(SqliteDatabase& database, int32_t firstId,
                                           int32_t lastId);

// An airway from where it first leaves `start`: to its end, or to where it first reaches `end`.
std::vector<RouteSegment> FollowAirway(SqliteDatabase& database, int32_t routeId,
                                       std::string_view start);
std::vector<RouteSegment> FollowAirwayTo(SqliteDatabase& database, int32_t routeId,
                                         std::string_view start, std::string_view end);

// The alphabetically first fix that is LIKE `typed` + "%": of those at which any segment starts, at
// which any segment ends, and of those that follow `start` on an airway of that name.
std::optional<std::string> CompleteStartFix(SqliteDatabase& database, std::string_view typed);
std::optional<std::string> CompleteEndFix(SqliteDatabase& database, std::string_view typed);
std::optional<std::string> CompleteEndFixOnAirway(SqliteDatabase& database, std::string_view airway,
                                                  std::string_view start, std::string_view typed);
