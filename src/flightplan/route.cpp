#include "flightplan/route.h"

const RouteSegment* LastRouteSegment(const std::vector<Route>& routes) {
    for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
        if (!route->Segments.empty()) return &route->Segments.back();
    }
    return nullptr;
}
