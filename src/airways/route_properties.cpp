/*
 * Lets gauges read the plan's routes through two cursors kept in the registry, one for the route
 * and one for the segment inside it. A getter looks its cursor up at the moment it is read, so a
 * gauge sets the route index first, then the segment index, then reads. The handlers keep
 * references to the registry and the manager, so both must outlive them.
 */
#include "airways/route_properties.h"

#include <algorithm>

#include "flightplan/flight_plan_manager.h"

namespace {

template <typename Entry>
const Entry& GetAtOrEmpty(const std::vector<Entry>& list, int32_t index) {
    // One shared default entry gives a missing index something to refer to, so the getters can
    // return a reference and read fields without a null check.
    static const Entry empty;
    const Entry* entry = GetAtOrNull(list, index);
    return entry ? *entry : empty;
}

// Keeps the routes before the index and rebuilds the plan. With 5 routes, index 2 keeps the first
// two, while 4.6 gives 5.1, which is past the end, and changes nothing.
void ClearFromIndex(FlightPlanManager& manager, double index) {
    std::vector<Route>& routes = manager.Sources.Routes;
    // Compared before rounding, which would turn a huge index into a negative one.
    const bool beforeEnd = index + 0.5 < static_cast<double>(routes.size());
    // The empty test is needed as well: -1 + 0.5 is less than a size of 0 and would rebuild the
    // plan for nothing. NaN fails the comparison and also ends here.
    if (routes.empty() || !beforeEnd) return;
    // A negative index becomes 0 and so removes all the routes.
    routes.resize(std::max(ToIndex(index), 0));
    manager.UpdateWholePlan();
}

}  // namespace

void RegisterRouteProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                             FlightPlanManager& manager) {
    const std::vector<Route>& routes = manager.Sources.Routes;
    handlers.OnGet(prop::RouteGetRoutesNumber, [&] { return routes.size(); });
    handlers.OnSet(prop::RouteClearFromIndex,
                   [&](double index) { ClearFromIndex(manager, index); });
    // A segment index left over from the former route would point at an unrelated segment.
    handlers.OnTrigger(prop::RouteRouteIndex, [&] { registry.Set(prop::RouteSegmentsIndex, 0); });

    const auto route = [&]() -> const Route& {
        return GetAtOrEmpty(routes, registry.GetIndex(prop::RouteRouteIndex));
    };
    handlers.OnGet(prop::RouteGetWaypointFromIdentifier,
                   [=] { return route().WaypointFromIdentifier; });
    handlers.OnGet(prop::RouteGetRouteIdentifier, [=] { return route().RouteIdentifier; });
    handlers.OnGet(prop::RouteGetWaypointToIdentifier,
                   [=] { return route().WaypointToIdentifier; });
    handlers.OnGet(prop::RouteGetSegmentsNumber, [=] { return route().Segments.size(); });

    // Copies the route lambda, which is a local of this function. When the route index is out of
    // range, the search goes on in the segments of the default route.
    const auto segment = [&registry, route]() -> const RouteSegment& {
        return GetAtOrEmpty(route().Segments, registry.GetIndex(prop::RouteSegmentsIndex));
    };
    handlers.OnGet(prop::RouteGetSegmentWaypoint1Identifier,
                   [=] { return FitToTextBuffer(segment().Waypoint1.Identifier); });
    handlers.OnGet(prop::RouteGetSegmentWaypoint1Latitude,
                   [=] { return segment().Waypoint1.Position.latitude; });
    handlers.OnGet(prop::RouteGetSegmentWaypoint1Longitude,
                   [=] { return segment().Waypoint1.Position.longitude; });
    handlers.OnGet(prop::RouteGetSegmentWaypoint2Identifier,
                   [=] { return FitToTextBuffer(segment().Waypoint2.Identifier); });
    handlers.OnGet(prop::RouteGetSegmentWaypoint2Latitude,
                   [=] { return segment().Waypoint2.Position.latitude; });
    handlers.OnGet(prop::RouteGetSegmentWaypoint2Longitude,
                   [=] { return segment().Waypoint2.Position.longitude; });
    handlers.OnGet(prop::RouteGetSegmentInboundCourse, [=] { return segment().InboundCourse; });
    handlers.OnGet(prop::RouteGetSegmentOutboundCourse, [=] { return segment().OutboundCourse; });
    handlers.OnGet(prop::RouteGetSegmentDistance, [=] { return segment().Distance; });
}
