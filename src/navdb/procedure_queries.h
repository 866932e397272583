// The terminal procedures of an airport. Every list is in the order of the airport's file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navdb/points.h"
#include "navdb/procedure_type.h"

class SqliteDatabase;

// A SID or STAR is stored as parts that share its name: enroute transitions, a common route and
// runway transitions. In every record here the ProcedureId 0 means "none", and has no legs.
struct ProcedurePart {
    int32_t AirportId = 0;
    int32_t ProcedureId = 0;
    std::string IdCode;
    std::string TransitionRunwayID;  // a transition's name, a runway, or kCommonRoute
    int32_t SegmentType = 0;

    explicit operator bool() const { return ProcedureId != 0; }
};

inline constexpr std::string_view kCommonRoute = "ALL";

// An approach transition.
struct ProcedureSelection {
    int32_t ProcedureId = 0;
    std::string TransitionFix;
};

// A final approach, with its missed approach.
struct ApproachSelection {
    int32_t ProcedureId = 0;
    std::string FinalIdCode;
    std::string RunwayID;
    std::string ApproachType;  // a letter

    // "Map" is the missed approach point, not the moving map: the number of legs up to that point,
    // and so the index of the leg with which the missed approach begins.
    int32_t MapFixIndex = 0;
};

// The SIDs or the STARs (`type`) that have a part for the runway, and those that lead to every
// runway (see StarLeadsToRunway). All of them when `runway` is empty, and all the STARs when none
// has a part for it.
std::vector<std::string> FindProcedureNames(SqliteDatabase& database, ProcedureType type,
                                            int32_t airportId, std::string_view runway);

// The parts of one SID or STAR that are not named after a runway of the airport: its enroute
// transitions and its common route.
std::vector<ProcedurePart> FindTransitions(SqliteDatabase& database, ProcedureType type,
                                           int32_t airportId, std::string_view name);

// None when the procedure has no part for the runway.
ProcedurePart FindRunwayPart(SqliteDatabase& database, ProcedureType type, int32_t airportId,
                             std::string_view name, std::string_view runway);

// The parts of a STAR whose segment type says that they lead to a runway.
std::vector<ProcedurePart> FindStarRunwayParts(SqliteDatabase& database, int32_t airportId,
                                               std::string_view star);

// The runways that any SID has a part for; all of them when one names none.
std::vector<RunwayRecord> FindRunwaysWithSids(SqliteDatabase& database, int32_t airportId);

// The runways that this SID has a part for; all of them when it names none.
std::vector<RunwayRecord> FindRunwaysOfSid(SqliteDatabase& database, int32_t airportId,
                                           std::string_view sid);

// The final approaches to a runway, or all of them when `runway` is empty.
std::vector<ApproachSelection> FindApproaches(SqliteDatabase& database, int32_t airportId,
                                              std::string_view runway);

// The final approaches to the runways that the STAR leads to.
std::vector<ApproachSelection> FindApproachesAfterStar(SqliteDatabase& database, int32_t airportId,
                                                       std::string_view star);

// Whether the STAR has a part for the runway, or names no runway of its airport at all, being only
// enroute transitions and a common route, and so leads to each of them. The STAR names and the
// approaches narrow each other by this, and an approach keeps the STAR by it. A SID leads to a
// runway by the same rule, by which the SID names and the runways narrow each other.
bool StarLeadsToRunway(SqliteDatabase& database, int32_t airportId, std::string_view star,
                       std::string_view runway);

std::vector<ProcedureSelection> FindApproachTransitions(SqliteDatabase& database, int32_t airportId,
                                                        std::string_view approach);

// The first airport in file order that is LIKE `typed` + "%" and has a procedure of that type.
std::optional<std::string> FindAirportWithProcedure(SqliteDatabase& database, ProcedureType type,
                                                    std::string_view typed);
