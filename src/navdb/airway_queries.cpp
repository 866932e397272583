/*
 * Answers questions about airways from the table of segments, in which a rising SegmentId is the
 * direction of flight. Queries that need the airway's name join AtsRoute and yield AirwaySegment;
 * those that already have a RouteId read the segment table alone and skip its two id columns.
 * Following an airway means finding the segment that leaves the start fix and reading on by id.
 */
#include "navdb/airway_queries.h"

#include "navdb/prefix_search.h"
#include "navdb/sqlite_database.h"

namespace {

// CROSS JOIN makes SQLite start from the segments, whose fixes have indexes. RouteId has none.
constexpr std::string_view kSelectAirwaySegments =
    "SELECT RouteIdentifier, AtsRouteSegment.* FROM AtsRouteSegment CROSS JOIN AtsRoute"
    " ON Id = RouteId WHERE ";

// The columns that follow SegmentId and RouteId.
RouteSegment ReadSegment(SqlRow& row) {
    // Braces evaluate their parts from left to right, so these reads take the columns in table
    // order. Each read moves the row on to its next column.
    return {.Waypoint1 = {row.Text(), row.Position()},
            .Waypoint2 = {row.Text(), row.Position()},
            .InboundCourse = row.Int(),
            .OutboundCourse = row.Int(),
            .Distance = row.Real()};
}

std::vector<AirwaySegment> SelectAirwaySegments(SqliteDatabase& database, const char* condition,
                                                SqlParameters parameters) {
    // The condition becomes part of the SQL text, so it has to be fixed text with placeholders;
    // names from outside go in as parameters.
    const std::string sql = std::string(kSelectAirwaySegments) + condition + " ORDER BY SegmentId";
    return database.Select(sql, parameters, [](SqlRow& row) {
        return AirwaySegment{row.Text(), row.Int(), row.Int(), ReadSegment(row)};
    });
}

RouteSegment ReadSegmentAfterIds(SqlRow& row) {
    return ReadSegment(row.Skip(2));
}

// Shows `visit` those columns of each segment from where the airway first leaves `start`. Its
// segments are consecutive, so the first one of another airway ends the walk.
void WalkAirway(SqliteDatabase& database, int32_t routeId, std::string_view start,
                const std::string& columns, const std::function<void(SqlRow&)>& visit) {
    // The first column is 1 on the wanted airway and 0 past its end; it is consumed before `visit`
    // sees the row. If segments 42 to 44 belong to the airway and 45 to the next, a walk from 42
    // visits three rows and stops at 45. If the airway has no segment leaving `start`, the inner
    // SELECT is NULL, the comparison holds for no row, and nothing is visited.
    database.ExecuteSelect("SELECT RouteId = ?1, " + columns +
                               " FROM AtsRouteSegment WHERE SegmentId >= (SELECT SegmentId FROM"
                               " AtsRouteSegment WHERE RouteId = ?1 AND Waypoint1Identifier = ?2)"
                               " ORDER BY SegmentId",
                           {routeId, start}, [&](SqlRow& row) {
                               const bool onAirway = row.Int() != 0;
                               if (onAirway) visit(row);
                               return onAirway;
                           });
}

}  // namespace

std::vector<AirwaySegment> FindSegmentsLeaving(SqliteDatabase& database, std::string_view fix) {
    return SelectAirwaySegments(database, "Waypoint1Identifier = ?", {fix});
}

std::vector<AirwaySegment> FindSegmentsLeavingOrReaching(SqliteDatabase& database,
                                                         std::string_view airway,
                                                         std::string_view start,
                                                         std::string_view end) {
    // The parentheses matter, as AND binds tighter than OR: without them, segments of other
    // airways that reach `end` would match too.
    return SelectAirwaySegments(
        database, "RouteIdentifier = ? AND (Waypoint1Identifier = ? OR Waypoint2Identifier = ?)",
        {airway, start, end});
}

std::vector<RouteSegment> ReadSegmentRange(SqliteDatabase& database, int32_t firstId,
                                           int32_t lastId) {
    // Both ends are included. A first id above the last one gives an empty result.
    return database.Select(
        "SELECT * FROM AtsRouteSegment WHERE SegmentId BETWEEN ? AND ? ORDER BY SegmentId",
        {firstId, lastId}, ReadSegmentAfterIds);
}

std::vector<RouteSegment> FollowAirway(SqliteDatabase& database, int32_t routeId,
                                       std::string_view start) {
    std::vector<RouteSegment> segments;
    WalkAirway(database, routeId, start, "*",
               [&](SqlRow& row) { segments.push_back(ReadSegmentAfterIds(row)); });
    return segments;
}

std::vector<RouteSegment> FollowAirwayTo(SqliteDatabase& database, int32_t routeId,
                                         std::string_view start, std::string_view end) {
    // With `start` left by segment 42 and `end` reached by 44, this reads 42, 43 and 44. Were
    // `end` reached by 40, BETWEEN 42 AND 40 would match nothing, so flying against the stored
    // direction gives an empty result. So does a fix that is not found, through NULL.
    return database.Select(
        "SELECT * FROM AtsRouteSegment WHERE SegmentId BETWEEN"
        " (SELECT SegmentId FROM AtsRouteSegment WHERE RouteId = ?1 AND Waypoint1Identifier = ?2)"
        " AND"
        " (SELECT SegmentId FROM AtsRouteSegment WHERE RouteId = ?1 AND Waypoint2Identifier = ?3)"
        " ORDER BY SegmentId",
        {routeId, start, end}, ReadSegmentAfterIds);
}

std::optional<std::string> CompleteStartFix(SqliteDatabase& database, std::string_view typed) {
    return FindFirstWithPrefix(database, {"AtsRouteSegment", "Waypoint1Identifier"}, typed);
}

std::optional<std::string> CompleteEndFix(SqliteDatabase& database, std::string_view typed) {
    return FindFirstWithPrefix(database, {"AtsRouteSegment", "Waypoint2Identifier"}, typed);
}

std::optional<std::string> CompleteEndFixOnAirway(SqliteDatabase& database, std::string_view airway,
                                                  std::string_view start, std::string_view typed) {
    std::optional<std::string> first;
    const auto consider = [&](SqlRow& row) {
        const std::string fix = row.Text();
        if (HasPrefix(fix, typed) && (!first || fix < *first)) first = fix;
    };
    // Several airways can share the name, so each one that leaves `start` is walked and the
    // smallest match of them all is kept. The walk sees only end fixes from `start` onwards; LACE
    // replaces LAMP even if it comes later on the way.
    for (const AirwaySegment& leaving : FindSegmentsLeaving(database, start)) {
        if (leaving.RouteIdentifier != airway) continue;
        WalkAirway(database, leaving.RouteId, start, "Waypoint2Identifier", consider);
    }
    return first;
}
