#include "flightplan/plan_rows.h"

#include <algorithm>
#include <utility>

#include "flightplan/leg_element.h"

namespace {

constexpr double kFeetAboveAirport = 100;
constexpr size_t kMaxRouteTextLength = 15;

std::string FitToRouteText(const std::string& text) {
    return text.size() > kMaxRouteTextLength ? "Buffer: Buferr: " + text : text;
}

// Every segment gives its start; the end of one piece is taken to be the start of the next.
std::vector<FlightPlanWaypoint> ListRouteFixes(const std::vector<Route>& routes,
                                               const PropertyRegistry& registry) {
    std::vector<FlightPlanWaypoint> fixes;
    const auto add = [&](const RouteFix& fix, RouteOrigin origin) {
        fixes.push_back(MakeWaypoint(Section::Route, fix.Identifier, fix.Position, registry));
        fixes.back().RouteCreatedBy = std::move(origin);
    };
    int32_t index = 0;
    for (const Route& route : routes) {
        const RouteOrigin origin{.Index = index++,
                                 .From = FitToRouteText(route.WaypointFromIdentifier),
                                 .Via = FitToRouteText(route.RouteIdentifier),
                                 .To = FitToRouteText(route.WaypointToIdentifier)};
        for (const RouteSegment& segment : route.Segments) {
            add(segment.Waypoint1, origin);
        }
    }
    if (const RouteSegment* last = LastRouteSegment(routes)) {
        add(last->Waypoint2, fixes.back().RouteCreatedBy);
    }
    return fixes;
}

class RowMaker {
public:
    RowMaker(RowMerger& rows, const PropertyRegistry& registry, Diagnostics& diagnostics)
        : rows_(rows), registry_(registry), diagnostics_(diagnostics) {}

    void AddPoint(Section section, const std::string& name, PointLatLon position, double feet) {
        FlightPlanWaypoint waypoint = MakeWaypoint(section, name, position, registry_);
        waypoint.SetAltitude(ToInt32(feet));
        rows_.Add(MakeFixRow(std::move(waypoint)));
    }

    void AddAirport(Section section, const Airport& airport) {
        if (airport.Identifier.empty()) return;
        AddPoint(section, airport.Identifier, airport.Position,
                 airport.Elevation + kFeetAboveAirport);
    }

    // Where the airways join the SID or the STAR, the procedure's row stands for the shared fix.
    void AddRoute(const PlanSources& sources) {
        std::vector<FlightPlanWaypoint> fixes = ListRouteFixes(sources.Routes, registry_);
        if (fixes.empty()) return;
        for (FlightPlanWaypoint& fix : fixes) {
            rows_.Add(MakeFixRow(std::move(fix)));
        }
    }

private:
    RowMerger& rows_;
    const PropertyRegistry& registry_;
    Diagnostics& diagnostics_;
};

// An approach ends at the runway, so the airport itself is normally left out.
bool FliesToAirport(const PlanSources& sources, const PropertyRegistry& registry) {
    return (sources.ApproachTransitionLegs.empty() && sources.FinalApproachLegs.empty()) ||
           registry.Get(prop::FlightPlanDontSkipToAirportOnApproach) != 0;
}

}  // namespace

void AddPlanRows(RowMerger& rows, const PlanSources& sources, const PropertyRegistry& registry,
                 Diagnostics& diagnostics) {
    const Airport& destination = sources.Destination;

    RowMaker maker(rows, registry, diagnostics);
    if (const auto& point = sources.AircraftPoint) {
        maker.AddPoint(Section::AircraftPoint, point->Name, point->Position, point->GetAltitude());
    }
    maker.AddAirport(Section::Departure, sources.Departure);
    maker.AddRoute(sources);
    rows.CarryUpToDestination();
    if (FliesToAirport(sources, registry)) maker.AddAirport(Section::Destination, destination);
}

FlightPlanWaypoint MakeWaypoint(Section section, std::string_view name, PointLatLon position,
                                const PropertyRegistry& registry) {
    return {.Name = FitToTextBuffer(name),
            .Position = position,
            .CreatedBy = section,
            .AltitudeRoundPow = registry.GetInt(prop::NavigraphAltitudeZeroRound)};
}
