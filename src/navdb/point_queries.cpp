#include "navdb/point_queries.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geo/angles.h"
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

// How much a degree of longitude measures at that latitude, in degrees of latitude.
double LongitudeScale(double latitude) {
    return std::max(0.0, std::cos(latitude * kRadiansPerDegree));
}

// The half side in longitude of a box that reaches `halfSide` east and west of the centre, as far
// as north and south: its meridians pass that far from the centre, so that the circle of that
// radius lies within it. A box that reaches a pole takes every longitude.
double HalfSideInLongitude(double latitude, double halfSide) {
    if (std::abs(latitude) + halfSide >= 90) return 180;
    const double reach = std::sin(halfSide * kRadiansPerDegree) / LongitudeScale(latitude);
    return std::asin(std::min(reach, 1.0)) * kDegreesPerRadian;
}

// What brings a longitude above -180 and up to 180.
double WrapShift(double longitude) {
    return -360 * std::ceil((longitude - 180) / 360);
}

struct Span {
    double West = 0;
    double East = 0;
};

// The longitudes of a box. One that reaches 180° is looked up on both sides of it, for the data
// may give that meridian as either; there its longitudes are counted the shorter way round.
struct Longitudes {
    Span First;
    Span Second{.West = 180, .East = -180};
    bool Across = false;
};

Longitudes LongitudesAround(double centre, double halfSide) {
    if (halfSide >= 180) return {.First = {-180, 180}, .Across = true};
    const double shift = WrapShift(centre - halfSide);
    const double west = centre - halfSide + shift;
    const double east = centre + halfSide + shift;
    if (east < 180) return {.First = {west, east}};
    return {.First = {west, 180}, .Second = {-180, east - 360}, .Across = true};
}

// Nearest first: a degree of longitude counts for what it measures at the centre.
std::string RoughDistance(const std::string& latitude, const std::string& longitude, bool across) {
    const std::string east = "abs(" + longitude + " - ?8)";
    return "abs(" + latitude + " - ?7) + ?9 * " +
           (across ? "min(" + east + ", 360 - " + east + ")" : east);
}

// The position tables hold the latitude in X, and round to single precision.
std::string SelectInBox(const std::string& columns, const std::string& table,
                        const std::string& condition, bool across) {
    const std::string part = "SELECT " + columns + " FROM " + table +
                             "Position WHERE minX >= ?1 AND maxX <= ?2 AND minY >= ";
    const std::string first = part + "?3 AND maxY <= ?4" + condition;
    return across ? first + " UNION ALL " + part + "?5 AND maxY <= ?6" + condition : first;
}

constexpr double kRoundingAllowance = 0.001;  // degrees

template <typename Reader>
auto SelectNearest(SqliteDatabase& database, const std::string& columns, const std::string& table,
                   const NearestQuery& query, Reader read) {
    using Records = std::vector<SqliteDatabase::RecordOf<Reader>>;
    const PointLatLon centre = query.Centre;
    if (!std::isfinite(centre.latitude + centre.longitude + query.HalfSide)) return Records();
    const double south = ToMicrodegrees(centre.latitude - query.HalfSide);
    const double north = ToMicrodegrees(centre.latitude + query.HalfSide);
    const double halfSideInLongitude = HalfSideInLongitude(centre.latitude, query.HalfSide);
    const Longitudes inBox = LongitudesAround(centre.longitude, halfSideInLongitude);
    const double latitude = ToMicrodegrees(centre.latitude);
    const double longitude = ToMicrodegrees(centre.longitude + WrapShift(centre.longitude));
    const double scale = LongitudeScale(latitude);

    // Neighbours lie scattered all over their table, which makes each row dear. So the position
    // table first tells how far out the limit is reached, and only the rows up to there are read.
    std::vector<double> distances = database.Select(
        SelectInBox(RoughDistance("minX", "minY", inBox.Across), table, "", inBox.Across),
        {south, north, ToMicrodegrees(inBox.First.West), ToMicrodegrees(inBox.First.East),
         ToMicrodegrees(inBox.Second.West), ToMicrodegrees(inBox.Second.East), latitude, longitude,
         scale},
        &SqlRow::Real);
    if (distances.empty()) return Records();
    const bool cut = query.Limit > 0 && std::cmp_less(query.Limit, distances.size());
    const auto last = cut ? distances.begin() + query.Limit - 1 : distances.end() - 1;
    std::ranges::nth_element(distances, last);
    const double reach = *last + kRoundingAllowance;

    // About the box's own centre, so that it lies within the box.
    const double reachInLongitude = scale > 0 ? reach / scale : halfSideInLongitude;
    const Longitudes inReach =
        LongitudesAround(centre.longitude, std::min(halfSideInLongitude, reachInLongitude));
    const std::string withinReach =
        " AND " + RoughDistance("minX", "minY", inReach.Across) + " <= ?10";
    const std::string sql = "SELECT " + columns + " FROM " + table + " WHERE Id IN (" +
                            SelectInBox("Id", table, withinReach, inReach.Across) + ") ORDER BY " +
                            RoughDistance("Latitude", "Longitude", inReach.Across) + " LIMIT ?11";
    return database.Select(
        sql,
        {std::max(south, latitude - reach), std::min(north, latitude + reach),
         ToMicrodegrees(inReach.First.West), ToMicrodegrees(inReach.First.East),
         ToMicrodegrees(inReach.Second.West), ToMicrodegrees(inReach.Second.East), latitude,
         longitude, scale, reach, query.Limit},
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
