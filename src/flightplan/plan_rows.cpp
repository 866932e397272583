#include "flightplan/plan_rows.h"

#include <algorithm>
#include <utility>

#include "flightplan/leg_element.h"
#include "geo/geodesy.h"

namespace {

constexpr double kFeetAboveAirport = 100;
constexpr size_t kMaxRouteTextLength = 15;
constexpr double kSameFixNm = 1;  // two files need not agree on the last digits of a position

// Gauges know an overlong text by two marks, one from the segment and one from the row.
std::string FitToRouteText(const std::string& text) {
    return text.size() > kMaxRouteTextLength ? "Buffer: Buferr: " + text : text;
}

// A leg named after a station that it only measures from, as a heading to a DME distance, ends
// elsewhere.
bool HasLegTo(const LegList& legs, const FlightPlanWaypoint& fix) {
    return std::ranges::any_of(legs, [&](const auto& leg) {
        const std::optional<PointLatLon> end = leg->GetPoint();
        return leg->GetLabel() == fix.Name && end && DistanceNm(*end, fix.Position) < kSameFixNm;
    });
}

bool IsSameFix(const FlightPlanWaypoint& waypoint, const RouteFix& fix) {
    return waypoint.Name == fix.Identifier &&
           DistanceNm(waypoint.Position, fix.Position) < kSameFixNm;
}

// Every segment gives its start, and a piece its end unless the next one starts there.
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
        if (route.Segments.empty()) continue;
        if (!fixes.empty() && IsSameFix(fixes.back(), route.Segments.front().Waypoint1)) {
            fixes.pop_back();
        }
        for (const RouteSegment& segment : route.Segments) {
            add(segment.Waypoint1, origin);
        }
        add(route.Segments.back().Waypoint2, origin);
    }
    return fixes;
}

class RowMaker {
public:
    RowMaker(std::vector<FlightPlanElement>& rows, bool debugMode, const PropertyRegistry& registry,
             Diagnostics& diagnostics)
        : rows_(rows), debugMode_(debugMode), registry_(registry), diagnostics_(diagnostics) {}

    // The GPS flies on from where the aircraft sets out when that is given, else from the position.
    void AddPoint(Section section, const std::string& name, PointLatLon position, double feet,
                  std::optional<SetOutPoint> setOut = std::nullopt) {
        FlightPlanWaypoint waypoint = MakeWaypoint(section, name, position, registry_);
        waypoint.SetAltitude(ToInt32(feet));
        waypoint.SetOut = setOut;
        FlightPlanElement row = MakeFixRow(std::move(waypoint));
        if (row.Path && setOut) row.Path->Points = {setOut->Position};
        Add(std::move(row));
    }

    void AddAirport(Section section, const Airport& airport,
                    std::optional<SetOutPoint> setOut = std::nullopt) {
        if (airport.Identifier.empty()) return;
        AddPoint(section, airport.Identifier, airport.Position,
                 airport.Elevation + kFeetAboveAirport, setOut);
    }

    void AddLegs(Section section, const LegList& legs, const Airport& airport) {
        AddLegs(section, legs, airport, 0, legs.size());
    }

    void AddLegs(Section section, const LegList& legs, const Airport& airport, size_t begin,
                 size_t end) {
        for (size_t index = begin; index < end; ++index) {
            Add(BuildLegElement(section, legs, index, airport.Position, end_, debugMode_, registry_,
                                diagnostics_));
        }
    }

    // Where the airways join the SID or the STAR, the procedure's row stands for the shared fix.
    void AddRoute(const PlanSources& sources) {
        std::vector<FlightPlanWaypoint> fixes = ListRouteFixes(sources.Routes, registry_);
        if (fixes.empty()) return;
        if (HasLegTo(sources.SidLegs, fixes.front())) fixes.erase(fixes.begin());
        if (HasLegTo(sources.StarLegs, fixes.back())) fixes.pop_back();
        for (FlightPlanWaypoint& fix : fixes) {
            Add(MakeFixRow(std::move(fix)));
        }
    }

private:
    void Add(FlightPlanElement row) {
        if (!row.Points().empty()) end_ = row.Points().back();
        rows_.push_back(std::move(row));
    }

    std::vector<FlightPlanElement>& rows_;
    std::optional<PointLatLon> end_;
    bool debugMode_;
    const PropertyRegistry& registry_;
    Diagnostics& diagnostics_;
};

// The first leg of the approach transition, else of the final approach.
const WaypointType* ApproachStart(const PlanSources& sources, size_t missed) {
    if (!sources.ApproachTransitionLegs.empty()) return sources.ApproachTransitionLegs[0].get();
    return missed > 0 ? sources.FinalApproachLegs[0].get() : nullptr;
}

// Where the SID's first leg begins, on the ground: a climb starts from no lower than the field's
// elevation, as the SID's legs were laid out.
std::optional<SetOutPoint> SidSetOut(const LegList& sid, const Airport& airport) {
    const std::optional<SectionStart> start =
        sid.empty() ? std::nullopt : sid.front()->GetSectionStart();
    if (!start || !start->Position) return std::nullopt;
    return SetOutPoint{*start->Position,
                       std::max(ToInt32(start->Altitude), ClampAltitude(airport.Elevation))};
}

// An approach ends at the runway, so the airport itself is normally left out.
bool FliesToAirport(const PlanSources& sources, const PropertyRegistry& registry) {
    return (sources.ApproachTransitionLegs.empty() && sources.FinalApproachLegs.empty()) ||
           registry.Get(prop::FlightPlanDontSkipToAirportOnApproach) != 0;
}

}  // namespace

std::vector<FlightPlanElement> MakePlanRows(const PlanSources& sources, bool debugMode,
                                            const PropertyRegistry& registry,
                                            Diagnostics& diagnostics) {
    const Airport& destination = sources.Destination;
    const LegList& finalLegs = sources.FinalApproachLegs;
    // An index outside the legs, a negative one too, means that there is no missed approach.
    const size_t missed = std::min(static_cast<size_t>(sources.MapFixIndex), finalLegs.size());

    std::vector<FlightPlanElement> rows;
    RowMaker maker(rows, debugMode, registry, diagnostics);
    if (const auto& point = sources.AircraftPoint) {
        maker.AddPoint(Section::AircraftPoint, point->Name, point->Position, point->GetAltitude());
    }
    // The row stands for the airport, but the aircraft leaves it where the SID begins, which is the
    // threshold of the runway that the SID was chosen for.
    maker.AddAirport(Section::Departure, sources.Departure,
                     SidSetOut(sources.SidLegs, sources.Departure));
    maker.AddLegs(Section::Sid, sources.SidLegs, sources.Departure);
    maker.AddRoute(sources);
    maker.AddLegs(Section::Star, sources.StarLegs, destination, 0,
                  CountStarLegsFlown(sources.StarLegs, ApproachStart(sources, missed)));
    maker.AddLegs(Section::ApproachTransition, sources.ApproachTransitionLegs, destination);
    maker.AddLegs(Section::FinalApproach, finalLegs, destination, 0, missed);
    if (FliesToAirport(sources, registry)) maker.AddAirport(Section::Destination, destination);
    maker.AddLegs(Section::MissedApproach, finalLegs, destination, missed, finalLegs.size());
    return rows;
}

FlightPlanWaypoint MakeWaypoint(Section section, std::string_view name, PointLatLon position,
                                const PropertyRegistry& registry) {
    return {.Name = FitToTextBuffer(name),
            .Position = position,
            .CreatedBy = section,
            .AltitudeRoundPow = registry.GetInt(prop::NavigraphAltitudeZeroRound)};
}
