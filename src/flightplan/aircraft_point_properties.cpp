/*
 * Connects the aircraft point's properties to an optional waypoint in the manager's sources.
 * Writing a field changes just that point; the plan takes it over when the update trigger fires.
 * The handlers refer into the manager, which must outlive them.
 */
#include "flightplan/aircraft_point_properties.h"

void RegisterAircraftPointProperties(PropertyHandlers& handlers, FlightPlanManager& manager) {
    std::optional<FlightPlanWaypoint>& point = manager.Sources.AircraftPoint;

    // Works on a copy, so reading does not create the point. While there is none, the getters
    // report the values of a default waypoint.
    const auto read = [&point] { return point.value_or(FlightPlanWaypoint()); };
    handlers.OnGet(prop::AircraftPointLatitude, [read] { return read().Position.latitude; });
    handlers.OnGet(prop::AircraftPointLongitude, [read] { return read().Position.longitude; });
    handlers.OnGet(prop::AircraftPointAltitude, [read] { return read().GetAltitude(); });
    handlers.OnGet(prop::AircraftPointIcao, [read] { return read().Name; });

    // The first write creates a default waypoint, so a gauge that sets only the latitude leaves
    // the other fields at their defaults.
    const auto edit = [&point]() -> FlightPlanWaypoint& {
        return point ? *point : point.emplace();
    };
    handlers.OnSet(prop::AircraftPointLatitude,
                   [edit](double degrees) { edit().Position.latitude = degrees; });
    handlers.OnSet(prop::AircraftPointLongitude,
                   [edit](double degrees) { edit().Position.longitude = degrees; });
    handlers.OnSet(prop::AircraftPointAltitude,
                   [edit](double feet) { edit().SetAltitude(ToInt32(feet)); });
    handlers.OnSet(prop::AircraftPointIcao,
                   [edit](const std::string& name) { edit().SetName(name); });

    // Removes the point without rebuilding the plan.
    handlers.OnTrigger(prop::AircraftPointClear, [&point] { point.reset(); });
    handlers.OnTrigger(prop::AircraftPointUpdateFlightPlan,
                       [&manager] { manager.UpdateFromAircraftPoint(); });
}
