/*
 * Runs the runway searches that gauges ask for through properties and holds the latest result in
 * one shared vector. Each search ends in `keep`, which replaces that vector and then publishes the
 * number of matches and the first runway. The searches by name and for the longest runway read the
 * airport from the registry, so it has to be set before them.
 */
#include "search/runway_search.h"

#include <utility>

namespace {

void PublishRunwaySearchMatch(PropertyRegistry& registry, const std::vector<RunwayRecord>& found) {
    // With nothing found, a blank record overwrites the ids of the search before.
    const RunwayRecord first = found.empty() ? RunwayRecord() : found.front();
    registry.Set(prop::SearchRunwayMatchedIndex, 0);
    registry.Set(prop::SearchRunwayMatchedNumber, static_cast<double>(found.size()));
    registry.Set(prop::SearchRunwayAirportId, first.AirportId);
    registry.Set(prop::SearchRunwayIdCode, first.IdCode);
}

}  // namespace

void RegisterRunwaySearchProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                                    SqliteDatabase& database, std::vector<RunwayRecord>& result) {
    // The handlers copy this lambda, which is gone once registration returns; `result` and
    // `registry` must outlive them.
    const auto keep = [&](std::vector<RunwayRecord> found) {
        result = std::move(found);
        PublishRunwaySearchMatch(registry, result);
    };

    // While an input is missing, the last result stands.
    handlers.OnSet(prop::SearchRunwayFromAirportIcao, [&, keep](const std::string& airport) {
        if (!airport.empty()) keep(FindRunways(database, airport));
    });
    handlers.OnSet(prop::SearchRunwayRunwayName, [&, keep](const std::string& name) {
        const std::string& airport = registry.Get(prop::SearchRunwayAirportIcao);
        if (!airport.empty() && !name.empty()) keep(FindRunwaysNamed(database, airport, name));
    });
    handlers.OnTrigger(prop::SearchRunwayLongestRunway, [&, keep] {
        const std::string& airport = registry.Get(prop::SearchRunwayAirportIcao);
        if (!airport.empty()) keep(FindLongestRunway(database, airport));
    });
}
