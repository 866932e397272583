/*
 * Loads procedure legs in two steps and looks up the positions of named stations. SelectHeaders
 * reads the columns common to all legs from WaypointType; each header's code and DetailsId then
 * lead SelectDetails to one row in the table for that kind of leg. SelectLegs joins the two. The
 * position lookups sort by distance from a reference, because identifiers are not unique.
 */
#include "navdb/leg_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "geo/geodesy.h"
#include "navdb/sqlite_database.h"

namespace {

// A row of WaypointType, which points into the table of its leg code.
struct LegHeader {
    LegRecord Leg;
    int32_t DetailsId = 0;
};

// The plus keeps SQLite off the index on ProcedureType, a quarter of the table for each value.
std::vector<LegHeader> SelectHeaders(SqliteDatabase& database, ProcedureType type,
                                     int32_t procedureId) {
    // The importer numbers legs in the order of the file, so sorting by WaypointId restores that
    // order.
    return database.Select(
        "SELECT WaypointId, WaypointType, WaypointIdType, AltitudeConstraint, FirstAltitude, "
        "SecondAltitude, FirstSpeed "
        "FROM WaypointType WHERE +ProcedureType = ? AND ProcedureId = ? ORDER BY WaypointId",
        {static_cast<int32_t>(type), procedureId}, [](SqlRow& row) {
            LegHeader header;
            LegRecord& leg = header.Leg;
            // Matches the SELECT list by position, so the two change together. WaypointIdType goes
            // to DetailsId, as the key into the details table.
            row.Read(leg.Id, leg.Code, header.DetailsId, leg.AltitudeConstraint, leg.FirstAltitude,
                     leg.SecondAltitude, leg.FirstSpeed);
            return header;
        });
}

std::optional<LegDetails> SelectDetails(SqliteDatabase& database, LegCode code, int32_t id) {
    const LegTable* table = FindLegTable(code);
    if (!table) return std::nullopt;
    // A table name cannot be a bound parameter. This one comes from the program's own list of leg
    // tables.
    const std::string sql = "SELECT * FROM " + std::string(table->Name) + " WHERE WTId = ?";
    return database.SelectFirst(sql, {id}, [table](SqlRow& row) {
        LegDetails details;
        // Steps over WTId, which is not among the listed columns.
        row.Skip();
        for (const LegColumn& column : table->Columns) {
            // The type of the member pointer selects how the column is read. Fields that this kind
            // of leg lacks keep their defaults.
            std::visit([&](auto member) { row.Read(details.*member); }, column.Member);
        }
        return details;
    });
}

// Far north a degree of longitude is short, and across 180° the difference in degrees is the long
// way round, so nearness is the distance on the globe.
std::vector<PointLatLon> SelectPositions(SqliteDatabase& database, const std::string& table,
                                         std::string_view identifier, PointLatLon reference) {
    std::vector<PointLatLon> positions = database.Select(
        "SELECT Latitude, Longitude FROM " + table + " WHERE Identifier = ? ORDER BY Id",
        {identifier}, &SqlRow::Position);
    // A NaN compares false with everything and would break the ordering that the sort requires, so
    // such positions count as infinitely far and go last. The sort is stable, which leaves equal
    // distances in the order of Id.
    std::ranges::stable_sort(positions, {}, [reference](PointLatLon position) {
        const double distance = DistanceNm(reference, position);
        return std::isnan(distance) ? std::numeric_limits<double>::infinity() : distance;
    });
    return positions;
}

}  // namespace

std::vector<LegRecord> SelectLegs(SqliteDatabase& database, ProcedureType type,
                                  std::initializer_list<int32_t> procedureIds) {
    std::vector<LegRecord> legs;
    for (const int32_t procedureId : procedureIds) {
        // Stored ids start at 1, so the id 0 finds no headers.
        for (auto& [leg, detailsId] : SelectHeaders(database, type, procedureId)) {
            std::optional<LegDetails> details = SelectDetails(database, leg.Code, detailsId);
            if (!details) continue;
            leg.Details = std::move(*details);
            legs.push_back(std::move(leg));
        }
    }
    return legs;
}

std::vector<PointLatLon> SelectNavaidPositions(SqliteDatabase& database,
                                               std::string_view identifier, PointLatLon reference) {
    // The two lists are sorted separately: a VOR 300 NM away still comes before an NDB 5 NM away.
    std::vector<PointLatLon> positions = SelectPositions(database, "Vor", identifier, reference);
    const std::vector<PointLatLon> ndbs = SelectPositions(database, "Ndb", identifier, reference);
    positions.insert(positions.end(), ndbs.begin(), ndbs.end());
    return positions;
}

std::vector<PointLatLon> SelectWaypointPositions(SqliteDatabase& database,
                                                 std::string_view identifier,
                                                 PointLatLon reference) {
    return SelectPositions(database, "Waypoint", identifier, reference);
}
