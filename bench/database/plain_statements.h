// What several groups of rows ask of the plain database.
#pragma once

#include "bench/database/plain_database.h"

// The procedures of one type at one airport, as the obvious join.
struct ProcedureJoin {
    std::string AirportId;
    std::string From;  // " FROM ... WHERE ...", to which more conditions can be added
    std::string NameColumn;

    Statement Names() const { return {"SELECT DISTINCT " + NameColumn + From}; }
};

ProcedureJoin Sids(PlainDatabase& database, const std::string& airport);
ProcedureJoin Stars(PlainDatabase& database, const std::string& airport);
ProcedureJoin ApproachTransitions(PlainDatabase& database, const std::string& airport);
ProcedureJoin FinalApproaches(PlainDatabase& database, const std::string& airport);

// The name with the most parts.
std::string LargestProcedure(PlainDatabase& database, const ProcedureJoin& join);

// Of the first airway of that name, in its direction.
Texts FixesOfAirway(PlainDatabase& database, const std::string& airway);
