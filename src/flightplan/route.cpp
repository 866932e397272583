/*
 * Goes through all the pieces, so that trailing ones without segments are passed over.
 */
#include "flightplan/route.h"

const RouteSegment* LastRouteSegment(const std::vector<Route>& routes) {
    const RouteSegment* last = nullptr;
    for (const Route& route : routes) {
        if (!route.Segments.empty()) last = &route.Segments.back();
    }
    return last;
}
