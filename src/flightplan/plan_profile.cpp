#include "flightplan/plan_profile.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "geo/geodesy.h"
#include "platform/numbers.h"

namespace {

using Waypoints = std::span<FlightPlanWaypoint* const>;

// A procedure leg brings its own course, which stays.
void CompleteLeg(const FlightPlanWaypoint& from, FlightPlanWaypoint& to,
                 const MagneticSettings& magnetic) {
    if (!to.Course) {
        // A leg without length has no direction of its own.
        to.Course = from.Position == to.Position
                        ? from.Course
                        : MagneticCourse(from.Position, to.Position, magnetic);
    }
    to.LegDistance = DistanceNm(from.Position, to.Position);
}

// A speed holds until the next one. The missed approach is no part of that schedule.
void CarrySpeedsForward(Waypoints waypoints) {
    const FlightPlanWaypoint* last = nullptr;
    for (FlightPlanWaypoint* waypoint : waypoints) {
        if (waypoint->CreatedBy == Section::MissedApproach) continue;
        if (waypoint->HasSpeed()) {
            last = waypoint;
        } else if (last) {
            waypoint->TakeSpeedFrom(*last);
        }
    }
}

// Spreads the change from the first altitude to the last over the legs, by their length.
void InterpolateRun(Waypoints run) {
    float length = 0;
    for (const FlightPlanWaypoint* waypoint : run.subspan(1)) {
        length = static_cast<float>(length + waypoint->LegDistance.value_or(0));
    }
    if (!(length > 0)) return;

    double altitude = run.front()->GetAltitude();
    const double change = run.back()->GetAltitude() - altitude;
    for (FlightPlanWaypoint* waypoint : run.subspan(1, run.size() - 2)) {
        altitude += std::round(change * waypoint->LegDistance.value_or(0) / length);
        waypoint->SetAltitude(ToInt32(altitude));
    }
}

// Rows between two altitudes lie on a slope, and rows after the last stay level. The airways are
// flown at the cruise altitude, so no slope reaches into or across them.
void InterpolateAltitudes(Waypoints waypoints) {
    std::optional<size_t> anchor;
    for (size_t index = 0; index < waypoints.size(); ++index) {
        FlightPlanWaypoint& waypoint = *waypoints[index];
        if (waypoint.CreatedBy == Section::Route) {
            anchor.reset();
        } else if (waypoint.HasAltitude()) {
            if (anchor) InterpolateRun(waypoints.subspan(*anchor, index - *anchor + 1));
            anchor = index;
        } else if (anchor) {
            waypoint.SetAltitude(waypoints[*anchor]->GetAltitude());
        }
    }
}

// A hold or a procedure turn comes back to the fix where it began, yet it has to be flown.
bool FliesCircuit(const FlightPlanElement& row) {
    const std::span<const PointLatLon> points = row.Points();
    return points.size() > 1 && points.front() == points.back();
}

bool Repeats(const FlightPlanElement& kept, const FlightPlanElement& row) {
    if (!kept.Waypoint || !row.Waypoint) return false;
    const FlightPlanWaypoint& first = *kept.Waypoint;
    const FlightPlanWaypoint& second = *row.Waypoint;
    const bool flownAlike =
        second.LegKind == first.LegKind && std::ranges::equal(row.Points(), kept.Points());
    if (FliesCircuit(row) && !flownAlike) return false;
    return second.LegDistance == 0.0 && second.Name == first.Name &&
           second.GetAltitude() == first.GetAltitude() && second.GetSpeed() == first.GetSpeed();
}

// One section often ends at the fix with which the next begins.
void RemoveRepeatedRows(std::vector<FlightPlanElement>& rows) {
    for (auto row = rows.begin(); row != rows.end();) {
        row = row != rows.begin() && Repeats(*std::prev(row), *row) ? rows.erase(row) : row + 1;
    }
}

}  // namespace

void JoinLeg(const FlightPlanWaypoint& from, FlightPlanWaypoint& to,
             const MagneticSettings& magnetic) {
    to.Course.reset();
    CompleteLeg(from, to, magnetic);
}

void CompleteProfile(FlightPlan& plan, const MagneticSettings& magnetic) {
    const std::vector<FlightPlanWaypoint*> waypoints = plan.Waypoints();
    for (size_t index = 1; index < waypoints.size(); ++index) {
        CompleteLeg(*waypoints[index - 1], *waypoints[index], magnetic);
    }
    CarrySpeedsForward(waypoints);
    InterpolateAltitudes(waypoints);
    RemoveRepeatedRows(plan.Rows);
}
