#pragma once

#include "search/completion.h"

class SqliteDatabase;

// One gauge's completions of a typed identifier to an airport that has SIDs, STARs or approaches.
class AirportSuggestions {
public:
    AirportSuggestions(PropertyHandlers& handlers, const PropertyRegistry& registry,
                       SqliteDatabase& database);

private:
    Completion sid_;
    Completion star_;
    Completion approach_;
};
