#include "navdb/point_queries.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "navdb/point_rows.h"
#include "navdb/prefix_search.h"
#include "navdb/sqlite_database.h"
#include "platform/numbers.h"

namespace {

struct TableDescription {
    std::string Name;
    AnyPoint (*ReadPoint)(SqlRow&);
    const char* HasDme;
};

template <auto Read>
AnyPoint ReadAnyPoint(SqlRow& row) {
    return Read(row);
}

TableDescription Describe(PointTable table) {
    switch (table) {
        case PointTable::Airports: return {"Airport", ReadAnyPoint<ReadAirport>, "0"};
        case PointTable::Ndbs: return {"Ndb", ReadAnyPoint<ReadNavaid>, "HasDme"};
        case PointTable::Vors: return {"Vor", ReadAnyPoint<ReadNavaid>, "HasDme"};
        case PointTable::Waypoints: break;
    }
    return {"Waypoint", ReadAnyPoint<ReadWaypoint>, "0"};
}

// A search is laid out to a millionth of a degree, as the positions of the data are.
double ToMicrodegrees(double degrees) {
    return ParseDouble(FormatFixed(degrees, 6));
}

// The position tables hold the latitude in X, and round to single precision.
constexpr char kInSquare[] =
    "Position WHERE minX >= ?1 AND maxX <= ?2 AND minY >= ?3 AND maxY <= ?4";
constexpr char kRoughDistance[] = "abs(minX - ?5) + abs(minY - ?6)";
constexpr double kRoundingAllowance = 0.001;  // degrees

template <typename Reader>
auto SelectNearest(SqliteDatabase& database, const std::string& columns, const std::string& table,
                   const NearestQuery& query, Reader read) {
    using Records = std::vector<SqliteDatabase::RecordOf<Reader>>;
    const PointLatLon centre = query.Centre;
    if (!std::isfinite(centre.latitude + centre.longitude + query.HalfSide)) return Records();
    const double south = ToMicrodegrees(centre.latitude - query.HalfSide);
    const double north = ToMicrodegrees(centre.latitude + query.HalfSide);
    const double west = ToMicrodegrees(centre.longitude - query.HalfSide);
    const double east = ToMicrodegrees(centre.longitude + query.HalfSide);
    const double latitude = ToMicrodegrees(centre.latitude);
    const double longitude = ToMicrodegrees(centre.longitude);
    const std::string fromSquare = " FROM " + table + kInSquare;

    // Neighbours lie scattered all over their table, which makes each row dear. So the position
    // table first tells how far out the limit is reached, and only the rows up to there are read.
    std::vector<double> distances =
        database.Select(std::string("SELECT ") + kRoughDistance + fromSquare,
                        {south, north, west, east, latitude, longitude}, &SqlRow::Real);
    if (distances.empty()) return Records();
    const bool cut = query.Limit > 0 && std::cmp_less(query.Limit, distances.size());
    const auto last = cut ? distances.begin() + query.Limit - 1 : distances.end() - 1;
    std::ranges::nth_element(distances, last);
    const double reach = *last + kRoundingAllowance;

    const std::string withinReach = "SELECT Id" + fromSquare + " AND " + kRoughDistance + " <= ?7";
    const std::string sql = "SELECT " + columns + " FROM " + table + " WHERE Id IN (" +
                            withinReach +
                            ") ORDER BY abs(Latitude - ?5) + abs(Longitude - ?6) LIMIT ?8";
    return database.Select(sql,
                           {std::max(south, latitude - reach), std::min(north, latitude + reach),
                            std::max(west, longitude - reach), std::min(east, longitude + reach),
                            latitude, longitude, reach, query.Limit},
                           read);
}

std::vector<RunwayRecord> SelectRunways(SqliteDatabase& database, const std::string& narrowing,
                                        SqlParameters parameters) {
    return database.Select(
        "SELECT * FROM Runway WHERE AirportId = (SELECT Id FROM Airport WHERE Identifier = ?)" +
            narrowing,
        parameters, ReadRunway);
}

}  // namespace

std::vector<AnyPoint> FindPoints(SqliteDatabase& database, PointTable table,
                                 std::string_view identifier) {
    const TableDescription description = Describe(table);
    return database.Select("SELECT * FROM " + description.Name + " WHERE Identifier = ?",
                           {identifier}, description.ReadPoint);
}

std::optional<std::string> CompleteIdentifier(SqliteDatabase& database,
                                              std::span<const PointTable> tables,
                                              std::string_view typed) {
    std::optional<std::string> first;
    for (const PointTable table : tables) {
        auto found = FindFirstWithPrefix(database, {Describe(table).Name, "Identifier"}, typed);
        if (!found) continue;
        // A whole identifier matches itself, so the first match cannot sort after it.
        if (*found <= typed && !FindPoints(database, table, typed).empty()) return std::nullopt;
        if (!first || found < first) first = std::move(found);
    }
    return first;
}

std::vector<AnyPoint> FindNearestPoints(SqliteDatabase& database, PointTable table,
                                        const NearestQuery& query) {
    const TableDescription description = Describe(table);
    return SelectNearest(database, "*", description.Name, query, description.ReadPoint);
}

std::vector<MapPoint> FindNearestMapPoints(SqliteDatabase& database, PointTable table,
                                           const NearestQuery& query) {
    const TableDescription description = Describe(table);
    return SelectNearest(database,
                         std::string("Identifier, Latitude, Longitude, ") + description.HasDme,
                         description.Name, query, [](SqlRow& row) {
                             return MapPoint{row.Text(), row.Position(), row.Int() != 0};
                         });
}

std::vector<RunwayRecord> FindRunways(SqliteDatabase& database, std::string_view airport) {
    return SelectRunways(database, "", {airport});
}

std::vector<RunwayRecord> FindRunwaysNamed(SqliteDatabase& database, std::string_view airport,
                                           std::string_view idCode) {
    // The plus keeps SQLite off the index of designators, each of which hundreds of airports share.
    return SelectRunways(database, " AND +idCode = ?", {airport, idCode});
}

std::vector<RunwayRecord> FindLongestRunway(SqliteDatabase& database, std::string_view airport) {
    return SelectRunways(database, " ORDER BY Length DESC LIMIT 1", {airport});
}
