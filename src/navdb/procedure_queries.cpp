// Procedure has no index on its airport. But the files are imported one airport after the other, so
// AirportId ascends with id: an airport's procedures are one range of ids, which bisection finds.
#include "navdb/procedure_queries.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "navdb/point_rows.h"
#include "navdb/prefix_search.h"
#include "navdb/sqlite_database.h"

namespace {

// The id of the first procedure of this airport or a later one.
int32_t FirstIdFrom(SqliteDatabase& database, int32_t airportId) {
    constexpr std::string_view kBisection =
        "WITH RECURSIVE Bounds(Low, High) AS ("
        "SELECT 1, max(id) + 1 FROM Procedure UNION ALL "
        "SELECT iif(AirportId < ?1, id + 1, Low), iif(AirportId < ?1, High, id) "
        "FROM Bounds JOIN Procedure ON id = (Low + High) / 2 WHERE Low < High) "
        "SELECT max(Low) FROM Bounds";
    return database.SelectFirst(kBisection, {airportId}, &SqlRow::Int).value_or(0);
}

// Each row is the airport, then the columns of the type's own table.
std::string SelectProceduresFrom(ProcedureType type) {
    constexpr const char* kJoins[] = {
        "Sid.* FROM Procedure JOIN Sid ON SidId",
        "Star.* FROM Procedure JOIN Star ON StarId",
        "ApproachTransition.* FROM Procedure JOIN ApproachTransition ON ApproachId",
        "FinalApproach.* FROM Procedure JOIN FinalApproach ON FinalId",
    };
    return std::string("SELECT AirportId, ") + kJoins[static_cast<size_t>(type)] +
           " = ProcedureId WHERE ProcedureType = ? AND id >= ? ORDER BY id";
}

// Shows `visit` the airport's rows of the table for that type.
void VisitProcedures(SqliteDatabase& database, ProcedureType type, int32_t airportId,
                     const std::function<void(SqlRow&)>& visit) {
    database.ExecuteSelect(SelectProceduresFrom(type),
                           {static_cast<int32_t>(type), FirstIdFrom(database, airportId)},
                           [&](SqlRow& row) {
                               if (row.Int() != airportId) return false;
                               visit(row);
                               return true;
                           });
}

// Of all the airport's SIDs or STARs, or of the one with that name.
std::vector<ProcedurePart> FindParts(SqliteDatabase& database, ProcedureType type,
                                     int32_t airportId, std::optional<std::string_view> name) {
    std::vector<ProcedurePart> parts;
    VisitProcedures(database, type, airportId, [&](SqlRow& row) {
        ProcedurePart part{.AirportId = airportId};
        row.Read(part.ProcedureId, part.IdCode);
        if (name && part.IdCode != name) return;
        row.Read(part.TransitionRunwayID, part.SegmentType);
        parts.push_back(std::move(part));
    });
    return parts;
}

bool HasPartFor(std::span<const ProcedurePart> parts, std::string_view runway) {
    return std::ranges::find(parts, runway, &ProcedurePart::TransitionRunwayID) != parts.end();
}

std::vector<RunwayRecord> FindAllRunways(SqliteDatabase& database, int32_t airportId) {
    return database.Select("SELECT * FROM Runway WHERE AirportId = ?", {airportId}, ReadRunway);
}

// A part named after a runway of its airport, rather than an enroute transition or the common
// route.
bool IsRunwayPart(const ProcedurePart& part, std::span<const RunwayRecord> runways) {
    return std::ranges::find(runways, part.TransitionRunwayID, &RunwayRecord::IdCode) !=
           runways.end();
}

// A SID or STAR none of whose parts is named after a runway of its airport has only enroute
// transitions and a common route, and leads to every runway. These are the names of such SIDs or
// STARs among the parts.
std::unordered_set<std::string_view> ToEveryRunway(std::span<const ProcedurePart> parts,
                                                   std::span<const RunwayRecord> runways) {
    std::unordered_set<std::string_view> names;
    for (const ProcedurePart& part : parts) {
        names.insert(part.IdCode);
    }
    for (const ProcedurePart& part : parts) {
        if (IsRunwayPart(part, runways)) names.erase(part.IdCode);
    }
    return names;
}

// The parts are those of one SID or STAR.
bool NamesNoRunway(std::span<const ProcedurePart> procedure,
                   std::span<const RunwayRecord> runways) {
    return !procedure.empty() && std::ranges::none_of(procedure, [&](const ProcedurePart& part) {
        return IsRunwayPart(part, runways);
    });
}

// Those of the runways that a part is named after.
std::vector<RunwayRecord> NamedBy(std::span<const ProcedurePart> parts,
                                  std::vector<RunwayRecord> runways) {
    std::erase_if(runways,
                  [&](const RunwayRecord& runway) { return !HasPartFor(parts, runway.IdCode); });
    return runways;
}

// The lowest id, from `first` on, of the airports that are LIKE `typed` + "%".
std::optional<int32_t> FindNextMatch(SqliteDatabase& database,
                                     std::span<const std::string> spellings, std::string_view typed,
                                     int32_t first) {
    std::optional<int32_t> lowest;
    for (const std::string& spelling : spellings) {
        const int32_t hasWildcard = spelling.size() < typed.size();
        const std::optional<int32_t> id = database.SelectFirst(
            "SELECT min(Id) FROM Airport WHERE Identifier BETWEEN ? AND ? AND +Id >= ? "
            "AND (NOT ? OR Identifier LIKE ? || '%')",
            {spelling, spelling + '\xFF', first, hasWildcard, typed}, &SqlRow::Int);
        if (id > 0 && (!lowest || id < lowest)) lowest = id;
    }
    return lowest;
}

}  // namespace

std::vector<std::string> FindProcedureNames(SqliteDatabase& database, ProcedureType type,
                                            int32_t airportId, std::string_view runway) {
    const std::vector<ProcedurePart> parts = FindParts(database, type, airportId, std::nullopt);
    // A SID begins on its runway, so one of another runway is never offered. A STAR of another
    // runway still brings the aircraft to the airport, and all are offered when none has a part.
    const bool filtered =
        !runway.empty() && (type == ProcedureType::Sid || HasPartFor(parts, runway));
    // One that names no runway is listed for each.
    const std::unordered_set<std::string_view> everyRunway =
        filtered ? ToEveryRunway(parts, FindAllRunways(database, airportId))
                 : std::unordered_set<std::string_view>();
    std::vector<std::string> names;
    std::unordered_set<std::string_view> listed;
    for (const ProcedurePart& part : parts) {
        if (filtered && part.TransitionRunwayID != runway && !everyRunway.contains(part.IdCode)) {
            continue;
        }
        if (listed.insert(part.IdCode).second) names.push_back(part.IdCode);
    }
    return names;
}

std::vector<ProcedurePart> FindTransitions(SqliteDatabase& database, ProcedureType type,
                                           int32_t airportId, std::string_view name) {
    std::vector<ProcedurePart> parts = FindParts(database, type, airportId, name);
    const std::vector<RunwayRecord> runways = FindAllRunways(database, airportId);
    std::erase_if(parts, [&](const ProcedurePart& part) { return IsRunwayPart(part, runways); });
    return parts;
}

ProcedurePart FindRunwayPart(SqliteDatabase& database, ProcedureType type, int32_t airportId,
                             std::string_view name, std::string_view runway) {
    if (name.empty() || runway.empty()) return {};
    for (ProcedurePart& part : FindParts(database, type, airportId, name)) {
        if (part.TransitionRunwayID == runway) return std::move(part);
    }
    return {};
}

std::vector<ProcedurePart> FindStarRunwayParts(SqliteDatabase& database, int32_t airportId,
                                               std::string_view star) {
    // The body of a STAR and its runway transition, conventional and RNAV. A STAR to a single
    // runway names it on its body.
    constexpr int32_t kSegmentTypes[] = {2, 3, 5, 6};
    std::vector<ProcedurePart> parts = FindParts(database, ProcedureType::Star, airportId, star);
    std::erase_if(parts, [&](const ProcedurePart& part) {
        return part.TransitionRunwayID == kCommonRoute ||
               std::ranges::count(kSegmentTypes, part.SegmentType) == 0;
    });
    return parts;
}

std::vector<RunwayRecord> FindRunwaysWithSids(SqliteDatabase& database, int32_t airportId) {
    const std::vector<ProcedurePart> parts =
        FindParts(database, ProcedureType::Sid, airportId, std::nullopt);
    std::vector<RunwayRecord> runways = FindAllRunways(database, airportId);
    return ToEveryRunway(parts, runways).empty() ? NamedBy(parts, std::move(runways)) : runways;
}

std::vector<RunwayRecord> FindRunwaysOfSid(SqliteDatabase& database, int32_t airportId,
                                           std::string_view sid) {
    std::vector<RunwayRecord> runways = FindAllRunways(database, airportId);
    std::vector<RunwayRecord> served =
        NamedBy(FindParts(database, ProcedureType::Sid, airportId, sid), runways);
    // One that names no runway leads to each, and so does a name that no SID has.
    return served.empty() ? runways : served;
}

std::vector<ApproachSelection> FindApproaches(SqliteDatabase& database, int32_t airportId,
                                              std::string_view runway) {
    std::vector<ApproachSelection> approaches;
    VisitProcedures(database, ProcedureType::FinalApproach, airportId, [&](SqlRow& row) {
        ApproachSelection approach{row.Int(), row.Text(), row.Text(), row.Text(), row.Int()};
        if (runway.empty() || approach.RunwayID == runway) approaches.push_back(approach);
    });
    return approaches;
}

std::vector<ApproachSelection> FindApproachesAfterStar(SqliteDatabase& database, int32_t airportId,
                                                       std::string_view star) {
    const std::vector<ProcedurePart> parts =
        FindParts(database, ProcedureType::Star, airportId, star);
    std::vector<ApproachSelection> approaches = FindApproaches(database, airportId, "");
    if (NamesNoRunway(parts, FindAllRunways(database, airportId))) return approaches;
    std::erase_if(approaches, [&](const ApproachSelection& approach) {
        return !HasPartFor(parts, approach.RunwayID);
    });
    return approaches;
}

bool StarLeadsToRunway(SqliteDatabase& database, int32_t airportId, std::string_view star,
                       std::string_view runway) {
    const std::vector<ProcedurePart> parts =
        FindParts(database, ProcedureType::Star, airportId, star);
    return HasPartFor(parts, runway) || NamesNoRunway(parts, FindAllRunways(database, airportId));
}

std::vector<ProcedureSelection> FindApproachTransitions(SqliteDatabase& database, int32_t airportId,
                                                        std::string_view approach) {
    std::vector<ProcedureSelection> transitions;
    VisitProcedures(database, ProcedureType::ApproachTransition, airportId, [&](SqlRow& row) {
        const int32_t id = row.Int();
        if (row.Text() == approach) transitions.push_back({id, row.Skip().Text()});
    });
    return transitions;
}

// Leaps in turn to the next airport that matches and to the next that has such a procedure, until
// one does both. In a file sorted by identifier that is the first leap.
std::optional<std::string> FindAirportWithProcedure(SqliteDatabase& database, ProcedureType type,
                                                    std::string_view typed) {
    const std::vector<std::string> spellings =
        FindSpellings(database, {"Airport", "Identifier"}, typed);
    int32_t first = 0;
    while (const std::optional<int32_t> match = FindNextMatch(database, spellings, typed, first)) {
        const std::optional<CommonPoint> served = database.SelectFirst(
            "SELECT Airport.Id, Identifier FROM Procedure JOIN Airport ON Airport.Id = AirportId "
            "WHERE ProcedureType = ? AND Procedure.id >= ? ORDER BY Procedure.id",
            {static_cast<int32_t>(type), FirstIdFrom(database, *match)}, [](SqlRow& row) {
                return CommonPoint{row.Int(), row.Text()};
            });
        if (!served || served->Id < *match) break;
        if (HasPrefix(served->Identifier, typed)) return served->Identifier;
        first = served->Id + 1;
    }
    return std::nullopt;
}
