/*
 * Finds the position, altitude and track from which a section of the plan is to be computed. The
 * departure airport is the first candidate, and the earlier sections, taken in flying order,
 * replace it with their own end when they have one. A section that is empty or has no known point
 * leaves the candidate as it was.
 */
#include "procedures/section_start.h"

#include <algorithm>
#include <optional>
#include <span>

#include "flightplan/plan_sources.h"

namespace {

std::optional<SectionStart> EndOf(std::span<const std::shared_ptr<const WaypointType>> legs) {
    const auto last = std::find_if(legs.rbegin(), legs.rend(),
                                   [](const auto& leg) { return leg->GetPoint().has_value(); });
    if (last == legs.rend()) return std::nullopt;
    const WaypointType& leg = **last;
    // Legs without a point after it take the aircraft on from there, the track with them.
    const bool tracked = last == legs.rbegin() && leg.IsTrackKnown();
    return SectionStart{leg.GetPoint(), static_cast<double>(ClampAltitude(leg.FirstAltitude)),
                        tracked ? leg.GetExitCourse() : std::nullopt};
}

std::optional<SectionStart> EndOf(const std::vector<Route>& routes) {
    const RouteSegment* last = LastRouteSegment(routes);
    if (!last) return std::nullopt;
    // Altitude and track are left at their defaults, so those of a SID do not carry past a route.
    return SectionStart{.Position = last->Waypoint2.Position};
}

}  // namespace

std::optional<SectionStart> GetSectionEnd(const LegList& legs) {
    return EndOf(legs);
}

SectionStart StartAtAirport(const Airport& airport) {
    if (airport.Identifier.empty()) return {};
    return {airport.Position, static_cast<double>(ClampAltitude(airport.Elevation))};
}

SectionStart StartAtRunway(const RunwayRecord& runway) {
    return {runway.Threshold, static_cast<double>(ClampAltitude(runway.ElevationAtThreshold))};
}

SectionStart GetSectionStartPoint(const PlanSources& sources, Section section,
                                  const WaypointType* approach) {
    SectionStart start = StartAtAirport(sources.Departure);
    const auto flyThrough = [&](Section earlier, const auto& source) {
        // Relies on Section's values being in flying order. For the STAR, the SID and the route
        // count, but not the STAR's own legs.
        if (earlier < section) start = EndOf(source).value_or(start);
    };
    flyThrough(Section::Sid, sources.SidLegs);
    flyThrough(Section::Route, sources.Routes);
    flyThrough(Section::Star,
               std::span(sources.StarLegs).first(CountStarLegsFlown(sources.StarLegs, approach)));
    flyThrough(Section::ApproachTransition, sources.ApproachTransitionLegs);
    return start;
}
