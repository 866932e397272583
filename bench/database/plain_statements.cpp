/*
 * Builds the SQL for procedures and airways that several benchmark rows share. The four procedure
 * functions differ only in type number, table and key, and Join turns these into a reusable FROM
 * clause.
 */
#include "bench/database/plain_statements.h"

namespace {

ProcedureJoin Join(PlainDatabase& database, const std::string& airport, int type,
                   const std::string& table, const std::string& key) {
    // An unknown airport yields no row, and SelectOne then throws.
    const std::string id =
        database.SelectOne({"SELECT Id FROM Airport WHERE Identifier = ?", {airport}});
    return {.AirportId = id,
            .From = " FROM Procedure JOIN " + table + " ON " + key +
                    " = ProcedureId WHERE AirportId = " + id +
                    " AND ProcedureType = " + std::to_string(type),
            .NameColumn = key + "Code"};
}

}  // namespace

ProcedureJoin Sids(PlainDatabase& database, const std::string& airport) {
    return Join(database, airport, 0, "Sid", "SidId");
}

ProcedureJoin Stars(PlainDatabase& database, const std::string& airport) {
    return Join(database, airport, 1, "Star", "StarId");
}

ProcedureJoin ApproachTransitions(PlainDatabase& database, const std::string& airport) {
    return Join(database, airport, 2, "ApproachTransition", "ApproachId");
}

ProcedureJoin FinalApproaches(PlainDatabase& database, const std::string& airport) {
    return Join(database, airport, 3, "FinalApproach", "FinalId");
}

std::string LargestProcedure(PlainDatabase& database, const ProcedureJoin& join) {
    // Counts the joined rows under each name; SelectOne keeps the first, so a tie goes to the name
    // that sorts first.
    return database.SelectOne(
        {"SELECT " + join.NameColumn + join.From + " GROUP BY 1 ORDER BY count(*) DESC, 1"});
}

Texts FixesOfAirway(PlainDatabase& database, const std::string& airway) {
    const std::string segments =
        " FROM AtsRouteSegment WHERE RouteId = (SELECT Id FROM AtsRoute WHERE RouteIdentifier = ?)"
        " ORDER BY SegmentId";
    Texts fixes = database.Select({"SELECT Waypoint1Identifier" + segments, {airway}});
    // The added DESC reverses the order, so this is the end of the last segment: three segments
    // give four fixes.
    fixes.push_back(
        database.SelectOne({"SELECT Waypoint2Identifier" + segments + " DESC", {airway}}));
    return fixes;
}
