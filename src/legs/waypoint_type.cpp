/*
 * Keeps what the leg classes share: the record, the label, the course and the point, which passes
 * through IfReal whether it is read from the record or set by a leg.
 */
#include "legs/waypoint_type.h"

#include <utility>

#include "legs/leg_figure.h"
#include "legs/real_position.h"

WaypointType::WaypointType(const LegRecord& record, std::string label, std::optional<double> course)
    : LegRecord(record), label_(std::move(label)), course_(course) {}

const std::string& WaypointType::FixOrStation(const LegDetails& details,
                                              const std::string& station) {
    // Answers a reference to one of the two names, so both must outlive its use.
    return details.WaypointCodeId == " " ? station : details.WaypointCodeId;
}

void WaypointType::Trace(LegFigure& figure) const {
    figure.LineToRowPosition();
}

std::optional<PointLatLon> WaypointType::Fix() const {
    return IfReal(PointLatLon{Details.WaypointLatitude, Details.WaypointLongitude});
}

void WaypointType::SetPoint(std::optional<PointLatLon> point) {
    point_ = IfReal(point);
}
