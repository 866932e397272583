#include "legs/leg_neighbours.h"

#include <algorithm>

#include "legs/leg_context.h"

std::optional<PointLatLon> LegNeighbours::PreviousPoint() const {
    return Previous ? Previous->GetPoint() : std::nullopt;
}

std::optional<PointLatLon> LegNeighbours::NextPoint() const {
    return Next ? Next->GetPoint() : std::nullopt;
}

std::optional<Radial> LegNeighbours::Arrival() const {
    const std::optional<PointLatLon> point = PreviousPoint();
    const std::optional<double> course = point ? Previous->GetExitCourse() : std::nullopt;
    if (!point || !course) return std::nullopt;
    return Radial{*point, *course};
}

std::optional<Radial> LegNeighbours::NextInboundLine() const {
    const std::optional<PointLatLon> point = NextPoint();
    const std::optional<double> course = point ? Next->GetCourse() : std::nullopt;
    if (!point || !course) return std::nullopt;
    return Radial{*point, ReciprocalCourse(*course)};
}

double LegNeighbours::DistanceToAltitude(double altitude, const LegContext& context) const {
    const double ground = context.AirportElevation();
    const double distance = context.ClimbDistance(std::max(LastAltitude, ground), altitude);
    if (!Previous || Previous->FirstAltitude != 0) return distance;

    // A missed approach has come down since its last stated altitude, which is often above the one
    // that it climbs to. No climb is longer than one from the ground.
    return std::min(distance, context.ClimbDistance(std::min(ground, altitude), altitude));
}
