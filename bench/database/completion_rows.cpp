/*
 * Times the suggestions that the gauge gives while an identifier is typed against plain SQL
 * statements that find the same ones, and adds the results to the table. A Completion pairs the
 * gauge's property and its clearing property with the plain statement. AddRow races both over the
 * prefixes of one or more Typings, checks that the answers agree and reports the worst kind. The
 * row for fixes along an airway needs the start and the airway set on the gauge first.
 */
#include <span>

#include "bench/database/plain_statements.h"
#include "bench/database/rows.h"
#include "bench/world/landmarks.h"

namespace {

struct Completion {
    std::string Work;
    std::string Property;
    std::string Clear;
    std::string PlainSql;  // ?1 is the typed text
};

struct Typing {
    const char* Kind;
    Texts Prefixes;
};

// A plain statement stops at its first match, so it is quick for "A" and slowest without a match.
const Typing kTypings[] = {{"mixed", {"B", "ED", "k", "KO", "LEM", "M", "SA", "u", "W"}},
                           {"late", {"Y", "YS", "Z", "zu", "ZW"}},
                           {"unmatched", {"0", "K9", "QQQ9", "ZZ-"}}};

// The first letter of the data, at which the plain statement stops at once: it may beat ours.
const Typing kEarlyTyping[] = {{"one early prefix", {"C"}}};

// One candidate at most comes from each table, and none at all when the typed text is already a
// whole identifier in one of them. The statement then returns no row, and AddRow expects the typed
// text itself.
std::string IdentifierSql() {
    std::string candidates;
    std::string incomplete;
    for (const std::string table : {"Airport", "Waypoint", "Vor", "Ndb"}) {
        const bool first = candidates.empty();
        candidates += (first ? "" : " UNION ") +
                      ("SELECT * FROM (SELECT Identifier FROM " + table) +
                      " WHERE Identifier LIKE ?1 || '%' LIMIT 1)";
        incomplete += (first ? "" : " AND ") + ("NOT EXISTS (SELECT 1 FROM " + table) +
                      " WHERE Identifier = ?1)";
    }
    return "SELECT * FROM (" + candidates + ") WHERE " + incomplete + " LIMIT 1";
}

std::string AirwayFixSql(const std::string& column) {
    return "SELECT " + column + " FROM AtsRouteSegment WHERE " + column +
           " LIKE ?1 || '%' ORDER BY " + column + " LIMIT 1";
}

// Starts holds the segments of the named airway that leave the start fix. Ends are then taken from
// the same route at or after that segment, so fixes behind the start aren't offered.
std::string FixAlongAirwaySql(const std::string& airway, const std::string& start) {
    return "WITH Starts(Id, SegmentId) AS (SELECT Id, SegmentId FROM AtsRoute JOIN AtsRouteSegment "
           "ON Id = RouteId WHERE Waypoint1Identifier = '" +
           start + "' AND RouteIdentifier = '" + airway +
           "') SELECT Waypoint2Identifier FROM AtsRoute JOIN AtsRouteSegment ON AtsRoute.Id = "
           "RouteId, Starts WHERE Waypoint2Identifier LIKE ?1 || '%' AND RouteId = Starts.Id AND "
           "AtsRouteSegment.SegmentId >= Starts.SegmentId ORDER BY Waypoint2Identifier LIMIT 1";
}

// The condition needs its brackets: AND binds tighter than OR, so without them `ProcedureType = 2
// OR ProcedureType = 3` would let in airports that don't match the prefix.
std::string AirportSql(const std::string& typeCondition) {
    return "SELECT Identifier FROM Airport JOIN Procedure ON Airport.Id = AirportId WHERE (" +
           typeCondition + ") AND Identifier LIKE ?1 || '%' LIMIT 1";
}

// The row shows one key press of the kind of typing that comes off worst.
void AddRow(Table& table, Contestants& contestants, const Completion& completion,
            std::span<const Typing> typings = kTypings, double maxRatio = 1.0 / 20) {
    Gauge& gauge = contestants.Module.Panel();
    // Stands for no work at all, so a real timing replaces it.
    Timing worst{.Work = 0, .Yardstick = 1};
    std::string worstKind;
    bool same = true;
    for (const Typing& typing : typings) {
        Texts ours;
        Texts plain;
        const auto suggest = [&] {
            for (const std::string& typed : typing.Prefixes) {
                // Clears the last suggestion, so that a press doesn't start from the one before.
                gauge.Set(completion.Clear, 1);
                gauge.Set(completion.Property, typed);
                ours.push_back(gauge.Text(completion.Property));
            }
        };
        const auto select = [&] {
            for (const std::string& typed : typing.Prefixes) {
                const Texts found = contestants.Plain.Select({completion.PlainSql, {typed}});
                plain.push_back(found.empty() ? typed : found[0]);
            }
        };
        const Timing timing = Race(kQueryRounds, suggest, select);
        // Compared for each kind, so one wrong answer marks the row even if another kind is the
        // slowest.
        same &= ours == plain;
        if (timing.Ratio() < worst.Ratio()) continue;
        const auto presses = static_cast<double>(typing.Prefixes.size());
        // Per press, as the kinds differ in length: 18 over 90 for nine prefixes becomes 2 over
        // 10, and the ratio stays the same.
        worst = {timing.Work / presses, timing.Yardstick / presses};
        worstKind = typing.Kind;
    }
    table.AddTiming("complete " + completion.Work + " (" + worstKind + ")", worst, maxRatio, same);
}

}  // namespace

void AddCompletionRows(Table& table, Contestants& contestants) {
    const Completion completions[] = {
        {"identifier", "IcaoSearchSuggestIcao", "IcaoSearchClearSuggestIcao", IdentifierSql()},
        {"SID airport", "SidSuggestAirport", "SidClearSuggestAirport",
         AirportSql("ProcedureType = 0")},
        {"STAR airport", "StarSuggestAirport", "StarClearSuggestAirport",
         AirportSql("ProcedureType = 1")},
        {"approach airport", "ApproachSuggestAirport", "ApproachClearSuggestAirport",
         AirportSql("ProcedureType = 2 OR ProcedureType = 3")},
        {"airway start", "RouteSuggestFrom", "RouteClearSuggestFrom",
         AirwayFixSql("Waypoint1Identifier")},
        {"airway end", "RouteSuggestEnd", "RouteClearSuggestEnd",
         AirwayFixSql("Waypoint2Identifier")}};
    for (const Completion& completion : completions) {
        AddRow(table, contestants, completion);
        AddRow(table, contestants, completion, kEarlyTyping, 10);
    }

    const std::string airway = kTrunkAirways[0];
    const std::string start = FixesOfAirway(contestants.Plain, airway).front();
    contestants.Module.Panel().Set("RouteCurrentStart", start);
    contestants.Module.Panel().Set("RouteCurrentRouteName", airway);
    AddRow(table, contestants,
           {"fix along an airway", "RouteSuggestEnd", "RouteClearSuggestEnd",
            FixAlongAirwaySql(airway, start)});
}
