/*
 * Builds route pieces from airway segments in the database or from two bare positions. FindRoute
 * looks up the segments at both ends of the stretch, reads the range between them and hands it to
 * RouteAlong, which also handles a stretch from a fix to itself.
 */
#include "airways/route_building.h"

#include <algorithm>
#include <utility>

#include "geo/geodesy.h"
#include "navdb/airway_queries.h"

Route RouteAlong(std::string start, std::string airway, std::string end,
                 std::vector<RouteSegment> segments) {
    if (start == end && !segments.empty()) {
        segments.resize(1);
        RouteSegment& only = segments.front();
        // The fix may be at either end of the segment: for B, the segment A-B becomes B-B.
        if (only.Waypoint1.Identifier != start) only.Waypoint1 = only.Waypoint2;
        only.Waypoint2 = only.Waypoint1;
    }
    return {std::move(start), std::move(airway), std::move(end), std::move(segments)};
}

std::optional<Route> FindRoute(SqliteDatabase& database, const std::string& start,
                               const std::string& airway, const std::string& end) {
    const auto leaves = [&](const AirwaySegment& found) {
        return found.Segment.Waypoint1.Identifier == start;
    };
    const auto reaches = [&](const AirwaySegment& found) {
        return found.Segment.Waypoint2.Identifier == end;
    };
    const auto touching = FindSegmentsLeavingOrReaching(database, airway, start, end);
    for (const AirwaySegment& found : touching) {
        if (leaves(found) && reaches(found)) return Route{start, airway, end, {found.Segment}};
    }

    // Relies on the rows of one RouteId lying together, in the order of the airway.
    for (auto first = touching.begin(), next = first; first != touching.end(); first = next) {
        next = std::find_if(first, touching.end(), [&](const AirwaySegment& found) {
            return found.RouteId != first->RouteId;
        });
        // An airway that passes either fix twice leaves it open which stretch is meant.
        if (next - first != 2) continue;
        const AirwaySegment& last = first[1];
        // From A to D on A-B, B-C, C-D the rows are A-B and C-D, which pass. From C to B they are
        // the same two, but the first does not leave C.
        const bool forwards = leaves(*first) && reaches(last);
        // From B to B the rows are A-B, which reaches it, and B-C, which leaves it.
        const bool throughOneFix = start == end && leaves(last);
        if (!forwards && !throughOneFix) continue;

        auto segments = ReadSegmentRange(database, first->SegmentId, last.SegmentId);
        if (segments.empty()) break;
        return RouteAlong(start, airway, end, std::move(segments));
    }
    return std::nullopt;
}

RouteSegment DirectSegment(const RouteFix& from, const RouteFix& to,
                           const MagneticSettings& magnetic) {
    const int32_t course = MagneticCourse(from.Position, to.Position, magnetic);
    return {.Waypoint1 = from,
            .Waypoint2 = to,
            .InboundCourse = course,
            .OutboundCourse = course,
            .Distance = DistanceNm(from.Position, to.Position)};
}
