/*
 * Turns what a gauge enters into a route piece and puts that into the flight plan. On an airway,
 * start, airway and end are checked in turn against the navigation database, and an end that fits
 * yields the piece in currentRoute_. A direct piece is made from two known positions instead.
 * Either waits there until RouteSetCurrentRoute commits it, which clears the entries and has the
 * plan updated.
 */
#include "airways/route_editor.h"

#include <algorithm>
#include <utility>

#include "airways/route_building.h"
#include "flightplan/flight_plan_manager.h"
#include "legs/leg_settings.h"
#include "navdb/airway_queries.h"

namespace {

constexpr char kDirect[] = "DIRECT";

}  // namespace

// The handlers keep `this` and a reference to `slots`, so both must last as long as the handlers
// can be called.
RouteEditor::RouteEditor(PropertyHandlers& handlers, PropertyRegistry& registry,
                         SqliteDatabase& database, const NamedSlots& slots,
                         FlightPlanManager& manager)
    : registry_(registry),
      database_(database),
      manager_(manager),
      startCompletion_(
          handlers, registry,
          {.Typed = prop::RouteSuggestFrom,
           .Skip = prop::RouteSkipSuggestFrom,
           .Clear = prop::RouteClearSuggestFrom},
          [this](const std::string& typed) { return CompleteStartFix(database_, typed); }),
      endCompletion_(handlers, registry,
                     {.Typed = prop::RouteSuggestEnd,
                      .Skip = prop::RouteSkipSuggestEnd,
                      .Clear = prop::RouteClearSuggestEnd},
                     std::bind_front(&RouteEditor::CompleteEnd, this)) {
    handlers.OnSet(prop::RouteCurrentStart, std::bind_front(&RouteEditor::CheckStart, this));
    handlers.OnSet(prop::RouteCurrentRouteName, std::bind_front(&RouteEditor::CheckAirway, this));
    handlers.OnSet(prop::RouteCurrentEnd, std::bind_front(&RouteEditor::EndOnAirway, this));

    handlers.OnSet(prop::RouteCurrentStartFromLastPoint,
                   [this](double index) { StartAtEndOf(ToIndex(index)); });
    handlers.OnSet(prop::RouteCurrentStartFromCommonPoint, [this, &slots](const std::string& name) {
        const CommonPoint* point = slots.FindCommonPoint(name);
        if (point) StartAt({point->Identifier, point->Position});
    });
    handlers.OnSet(prop::RouteCurrentEndFromCommonPoint, [this, &slots](const std::string& name) {
        const CommonPoint* point = slots.FindCommonPoint(name);
        if (point) EndDirect({point->Identifier, point->Position});
    });

    handlers.OnSet(prop::RouteSetCurrentRoute,
                   [this](double target) { CommitCurrentRoute(target); });
}

void RouteEditor::Commit(Route route, double target) {
    // If `route` came from currentRoute_, it was moved into the parameter before this runs.
    currentRoute_.reset();
    std::vector<Route>& routes = manager_.Sources.Routes;
    // With three routes, -1 and 3 append, 1 replaces the second, and 5 leaves the plan as it is.
    if (target < 0 || std::cmp_equal(ToIndex(target), routes.size())) {
        routes.push_back(std::move(route));
    } else if (Route* replaced = GetAtOrNull(routes, ToIndex(target))) {
        *replaced = std::move(route);
    } else {
        return;
    }
    manager_.UpdateFlightPlan(Section::Route);
}

void RouteEditor::CheckStart(const std::string& start) {
    if (start.empty()) return;
    // A fix at which airways only arrive is refused as well, since no piece along one could start
    // there.
    if (FindSegmentsLeaving(database_, start).empty()) registry_.Set(prop::RouteCurrentStart, "");
}

void RouteEditor::CheckAirway(const std::string& airway) {
    if (airway.empty()) return;
    const std::string& start = registry_.Get(prop::RouteCurrentStart);
    const auto onAirway = [&](const AirwaySegment& found) {
        return found.RouteIdentifier == airway;
    };
    // An airway entered before its start is blanked too, as there is nothing to check it against.
    if (start.empty() || std::ranges::none_of(FindSegmentsLeaving(database_, start), onAirway)) {
        registry_.Set(prop::RouteCurrentRouteName, "");
    }
}

void RouteEditor::StartAt(const RouteFix& fix) {
    // Kept because the property holds just the name, while EndDirect needs a position for course
    // and distance.
    startPoint_ = fix;
    registry_.Set(prop::RouteCurrentStart, fix.Identifier);
}

void RouteEditor::StartAtEndOf(int32_t routeIndex) {
    const Route* route = GetAtOrNull(manager_.Sources.Routes, routeIndex);
    // An index outside the plan or a route without segments leaves the start as it was.
    if (route && !route->Segments.empty()) StartAt(route->Segments.back().Waypoint2);
}

// An end that is refused leaves the piece entered before it.
void RouteEditor::EndOnAirway(const std::string& end) {
    if (end.empty()) return;
    const std::string& start = registry_.Get(prop::RouteCurrentStart);
    const std::string& airway = registry_.Get(prop::RouteCurrentRouteName);
    std::optional<Route> route;
    // An end entered without a start or an airway finds no route and is blanked below.
    if (!start.empty() && !airway.empty()) route = FindRoute(database_, start, airway, end);
    if (route) {
        currentRoute_ = std::move(route);
    } else {
        registry_.Set(prop::RouteCurrentEnd, "");
    }
}

void RouteEditor::EndDirect(const RouteFix& end) {
    if (startPoint_.Identifier.empty() || end.Identifier.empty()) return;
    // The properties come first, because the piece reads its end back from them.
    registry_.Set(prop::RouteCurrentEnd, end.Identifier);
    registry_.Set(prop::RouteCurrentRouteName, kDirect);
    currentRoute_ =
        Route{.WaypointFromIdentifier = registry_.Get(prop::RouteCurrentStart),
              .RouteIdentifier = kDirect,
              .WaypointToIdentifier = registry_.Get(prop::RouteCurrentEnd),
              .Segments = {DirectSegment(startPoint_, end, ReadMagneticSettings(registry_))}};
}

void RouteEditor::CommitCurrentRoute(double target) {
    // Without a finished piece the entries stay as they are.
    if (!currentRoute_) return;
    registry_.Set(prop::RouteCurrentStart, "");
    registry_.Set(prop::RouteCurrentRouteName, "");
    registry_.Set(prop::RouteCurrentEnd, "");
    // Otherwise a later direct end could still start from this piece's point.
    startPoint_ = {};
    Commit(std::move(*currentRoute_), target);
}

std::optional<std::string> RouteEditor::CompleteEnd(const std::string& typed) {
    const std::string& start = registry_.Get(prop::RouteCurrentStart);
    const std::string& airway = registry_.Get(prop::RouteCurrentRouteName);
    // Until both are entered there is no airway to narrow the search to.
    if (start.empty() || airway.empty()) return CompleteEndFix(database_, typed);
    return CompleteEndFixOnAirway(database_, airway, start, typed);
}
