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
    return SectionStart{(*last)->GetPoint(),
                        static_cast<double>(ClampAltitude((*last)->FirstAltitude))};
}

std::optional<SectionStart> EndOf(const std::vector<Route>& routes) {
    const RouteSegment* last = LastRouteSegment(routes);
    if (!last) return std::nullopt;
    return SectionStart{.Position = last->Waypoint2.Position};
}

}  // namespace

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
        if (earlier < section) start = EndOf(source).value_or(start);
    };
    flyThrough(Section::Sid, sources.SidLegs);
    flyThrough(Section::Route, sources.Routes);
    flyThrough(Section::Star,
               std::span(sources.StarLegs).first(CountStarLegsFlown(sources.StarLegs, approach)));
    flyThrough(Section::ApproachTransition, sources.ApproachTransitionLegs);
    return start;
}
