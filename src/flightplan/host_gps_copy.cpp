/*
 * Flattens the paths of all rows into one list of points, writes it to the host GPS in place of
 * the plan there, and activates the nearest leg on both sides. The search limits come from the
 * numbers that NumberPoints gives the rows, so numbering has to run first. Without a leg to
 * choose, the GPS still gets the new points, but nothing is activated.
 */
#include "flightplan/host_gps_copy.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "geo/geodesy.h"

namespace {

constexpr float kFartherThanAnyLeg = 1e9F;

std::vector<PointLatLon> NumberPoints(FlightPlan& plan) {
    std::vector<PointLatLon> points;
    for (FlightPlanElement& row : plan.Rows) {
        // A row without points gets the number of the next point to come: rows of 2, 0 and 3
        // points start at 1, 3 and 3.
        row.FirstGpsNumber = static_cast<int32_t>(points.size()) + 1;
        points.insert(points.end(), row.Points().begin(), row.Points().end());
    }
    return points;
}

void ReplaceGpsPlan(Fs9GpsLink& gps, const std::vector<PointLatLon>& points) {
    gps.SetProperty(GpsProperty::DirectToDestination, 0);
    gps.SetProperty(GpsProperty::DeleteWaypoint, 1);
    gps.SetProperty(GpsProperty::DeleteWaypoint, 0);
    int32_t number = 0;
    for (const PointLatLon& point : points) {
        gps.SetProperty(GpsProperty::NewWaypointLatitude, point.latitude);
        gps.SetProperty(GpsProperty::NewWaypointLongitude, point.longitude);
        gps.SetProperty(GpsProperty::AddWaypoint, ++number);
    }
}

// Of legs that are equally near, the earliest.
std::optional<int32_t> FindNearestLeg(const std::vector<PointLatLon>& points, PointLatLon aircraft,
                                      int32_t firstLeg, int32_t lastLeg) {
    if (points.size() == 1) return 1;
    std::optional<int32_t> nearest;
    float least = kFartherThanAnyLeg;
    // Leg k needs points k and k + 1, so 5 points give legs 1 to 4. The cast comes before the
    // addition because the default lastLeg would overflow as an int32_t.
    const size_t end = std::min(points.size(), static_cast<size_t>(lastLeg) + 1);
    for (size_t leg = firstLeg; leg < end; ++leg) {
        const auto distance =
            static_cast<float>(CrossTrackDistanceNm(points[leg - 1], points[leg], aircraft));
        if (distance < least) {
            least = distance;
            nearest = static_cast<int32_t>(leg);
        }
    }
    return nearest;
}

}  // namespace

std::optional<int32_t> SendFlightPlanToGps(FlightPlan& plan, Fs9GpsLink& gps, PointLatLon aircraft,
                                           LegSearch search) {
    const std::vector<PointLatLon> points = NumberPoints(plan);
    ReplaceGpsPlan(gps, points);
    int32_t firstLeg = 1;
    int32_t lastLeg = std::numeric_limits<int32_t>::max();
    if (const FlightPlanElement* row = search.Within; row && !row->Points().empty()) {
        // For a row numbered 4 to 6 the search takes legs 4 to 6, the last of which leads out of
        // the row.
        firstLeg = std::max(row->FirstGpsNumber, 1);
        lastLeg = row->LastGpsNumber();
    } else if (const FlightPlanElement* passed = search.After;
               passed && passed->LastGpsNumber() < std::ssize(points)) {
        // At least 1, as the search reads points[leg - 1].
        firstLeg = std::max(passed->LastGpsNumber(), 1);
    }
    const std::optional<int32_t> leg = FindNearestLeg(points, aircraft, firstLeg, lastLeg);
    if (leg) {
        plan.ActivateLeg(*leg, *leg + 1);
        gps.SetProperty(GpsProperty::ActiveWaypoint, *leg);
    }
    return leg;
}
