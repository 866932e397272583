#pragma once

#include <optional>
#include <string>
#include <vector>

#include "navdb/airway_queries.h"

// The lists from which a pilot picks a route piece in three steps: a fix, an airway that leaves it,
// and a fix further along. Every gauge sees the same lists.
struct RouteLists {
    std::string From;  // empty when no airway leaves it
    std::vector<AirwaySegment> Via;
    std::optional<int32_t> ChosenVia;
    std::vector<RouteSegment> End;  // each offers the fix that it reaches
    std::optional<int32_t> ChosenEnd;
    std::vector<RouteSegment> Preview;

    // The rows can still be read, but nothing can be chosen until a fix is listed again.
    void ForgetChoices() {
        From.clear();
        ChosenVia.reset();
        ChosenEnd.reset();
    }
};
