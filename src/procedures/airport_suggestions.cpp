/*
 * Sets up three completions, for SIDs, STARs and approaches, that differ only in their properties
 * and in the procedure types they look for. Each gets a query that turns the typed text into an
 * airport, or into nothing when no type has a match.
 */
#include "procedures/airport_suggestions.h"

#include <utility>
#include <vector>

#include "navdb/procedure_queries.h"

namespace {

// An airport with the first type of procedure goes before any with only the second.
Completion::Query AirportWith(SqliteDatabase& database, std::vector<ProcedureType> types) {
    // The query owns its types but only refers to the database, which must outlive it.
    return [&database, types = std::move(types)](const std::string& typed) {
        std::optional<std::string> airport;
        for (const ProcedureType type : types) {
            // The first match ends the search: final approaches are looked up only when no
            // approach transition gave an airport.
            if (!airport) airport = FindAirportWithProcedure(database, type, typed);
        }
        return airport;
    };
}

}  // namespace

AirportSuggestions::AirportSuggestions(PropertyHandlers& handlers, const PropertyRegistry& registry,
                                       SqliteDatabase& database)
    : sid_(handlers, registry,
           {prop::SidSuggestAirport, prop::SidSkipSuggestAirport, prop::SidClearSuggestAirport},
           AirportWith(database, {ProcedureType::Sid})),
      star_(handlers, registry,
            {prop::StarSuggestAirport, prop::StarSkipSuggestAirport, prop::StarClearSuggestAirport},
            AirportWith(database, {ProcedureType::Star})),
      approach_(handlers, registry,
                {prop::ApproachSuggestAirport, prop::ApproachSkipSuggestAirport,
                 prop::ApproachClearSuggestAirport},
                AirportWith(database,
                            {ProcedureType::ApproachTransition, ProcedureType::FinalApproach})) {}
