#include "legs/leg_neighbours.h"

namespace {

std::optional<Radial> PointAndCourse(const WaypointType* leg) {
    if (!leg) return std::nullopt;
    const std::optional<PointLatLon> point = leg->GetPoint();
    const std::optional<double> course = leg->GetCourse();
    if (!point || !course) return std::nullopt;
    return Radial{*point, *course};
}

}  // namespace

std::optional<PointLatLon> LegNeighbours::PreviousPoint() const {
    return Previous ? Previous->GetPoint() : std::nullopt;
}

std::optional<PointLatLon> LegNeighbours::NextPoint() const {
    return Next ? Next->GetPoint() : std::nullopt;
}

std::optional<Radial> LegNeighbours::Arrival() const {
    return PointAndCourse(Previous);
}

std::optional<Radial> LegNeighbours::NextInboundLine() const {
    std::optional<Radial> line = PointAndCourse(Next);
    if (line) line->Course = ReciprocalCourse(line->Course);
    return line;
}
