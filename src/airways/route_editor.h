#pragma once

#include <optional>

#include "flightplan/route.h"
#include "search/completion.h"
#include "search/named_slots.h"

class FlightPlanManager;
class SqliteDatabase;

// "RouteCurrent...", "RouteSuggest..." and "RouteSetCurrentRoute": the route piece that one gauge
// is entering. An entry that the airways do not bear out is blanked, for the page to show.
class RouteEditor : PropertyFamily {
public:
    RouteEditor(PropertyHandlers& handlers, PropertyRegistry& registry, SqliteDatabase& database,
                const NamedSlots& slots, FlightPlanManager& manager);

    // Puts a piece into the plan in place of the one at index `target`, or appends it when that is
    // negative or just past the end. Whatever this gauge had entered is dropped.
    void Commit(Route route, double target);

private:
    void CheckStart(const std::string& start);
    void CheckAirway(const std::string& airway);
    void StartAt(const RouteFix& fix);
    void StartAtEndOf(int32_t routeIndex);
    void EndOnAirway(const std::string& end);
    void EndDirect(const RouteFix& end);
    void CommitCurrentRoute(double target);
    std::optional<std::string> CompleteEnd(const std::string& typed);

    PropertyRegistry& registry_;
    SqliteDatabase& database_;
    FlightPlanManager& manager_;
    Completion startCompletion_;
    Completion endCompletion_;
    std::optional<Route> currentRoute_;
    RouteFix startPoint_;  // of a "DIRECT" piece; a typed start has no position and cannot be one
};
