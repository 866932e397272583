#include "flightplan/plan_profile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "geo/geodesy.h"
#include "platform/numbers.h"

namespace {

using Waypoints = std::span<FlightPlanWaypoint* const>;

// 3°: the steepest descent that an arrival is given where its windows leave the choice.
constexpr double kDescentFeetPerNm = 318;

// A leg runs from where the aircraft sets out, which for most rows is their fix.
std::optional<double> LegLength(const FlightPlanWaypoint& from, const FlightPlanWaypoint& to) {
    const PointLatLon start = from.GetSetOutPosition();
    if (!start.IsOnGlobe() || !to.Position.IsOnGlobe()) return std::nullopt;
    return DistanceNm(start, to.Position);
}

// A procedure leg brings its own course, which stays. A leg without length has no direction of its
// own.
void CompleteCourse(const FlightPlanWaypoint& from, FlightPlanWaypoint& to,
                    const MagneticSettings& magnetic) {
    if (to.Course || !to.LegDistance) return;
    const PointLatLon start = from.GetSetOutPosition();
    to.Course = start == to.Position ? from.Course : MagneticCourse(start, to.Position, magnetic);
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

// Only a row without an altitude of its own takes one from the rows around it.
void TakeAltitude(FlightPlanWaypoint& waypoint, int32_t feet) {
    if (!waypoint.AltitudeFromNeighbours) return;
    waypoint.SetAltitude(feet);
    waypoint.AltitudeFromNeighbours = true;
}

// Spreads the change from the first altitude to the last over the legs, by their length.
void InterpolateRun(Waypoints run) {
    float length = 0;
    for (const FlightPlanWaypoint* waypoint : run.subspan(1)) {
        length = static_cast<float>(length + waypoint->LegDistance.value_or(0));
    }
    if (!(length > 0)) return;

    double altitude = run.front()->GetPathAltitude();
    const double change = run.back()->GetPathAltitude() - altitude;
    for (FlightPlanWaypoint* waypoint : run.subspan(1, run.size() - 2)) {
        altitude += std::round(change * waypoint->LegDistance.value_or(0) / length);
        TakeAltitude(*waypoint, ToInt32(altitude));
    }
}

// Which way the aircraft goes through the windows of a section's fixes.
enum class VerticalWay { None, Climbs, Descends };

VerticalWay WayOf(Section section) {
    switch (section) {
        case Section::Departure:
        case Section::Sid:
        case Section::MissedApproach: return VerticalWay::Climbs;
        case Section::Star:
        case Section::ApproachTransition:
        case Section::FinalApproach: return VerticalWay::Descends;
        default: return VerticalWay::None;
    }
}

// An arrival that follows a climb directly has never been at its cruise altitude, and is still
// climbing to its own.
VerticalWay WayBetween(const FlightPlanWaypoint& before, const FlightPlanWaypoint& waypoint) {
    const VerticalWay way = WayOf(before.CreatedBy);
    return way == VerticalWay::Climbs ? way : WayOf(waypoint.CreatedBy);
}

// Where a procedure's window holds the altitude before, the path stays there rather than go
// against the way of its section: up to the top of the window in a descent, or down to its bottom
// in a climb. A descent from above the bottom crosses the fix where it aims, unless that lies
// higher than the altitude before. The altitude shown stays the published one.
std::optional<int32_t> PathAltitudeAfter(const FlightPlanWaypoint& before,
                                         const FlightPlanWaypoint& waypoint, int32_t aim) {
    if (waypoint.Altitude || !waypoint.ProcedureWindow) return std::nullopt;
    const AltitudeWindow& window = *waypoint.ProcedureWindow;
    const int32_t last = before.GetPathAltitude();
    switch (WayBetween(before, waypoint)) {
        case VerticalWay::Climbs:
            return window.Holds(last) && last > waypoint.GetAltitude() ? std::optional(last)
                                                                       : std::nullopt;
        case VerticalWay::Descends:
            return last < window.Lowest ? std::nullopt : std::optional(std::min(aim, last));
        case VerticalWay::None: break;
    }
    return std::nullopt;
}

// Where each fix of a descent is crossed at best: as high as its window allows while the descent
// from there to the next constraint is no steeper than 3°, so that the aircraft does not fly level
// and then dive. Each depends on the one after it, so this goes from the last constraint
// backwards; a climb or an airway ends the descent before it. Any other row aims at its altitude.
std::vector<int32_t> DescentAims(Waypoints waypoints) {
    std::vector<int32_t> aims(waypoints.size());
    const int32_t* next = nullptr;  // where the next constraint is crossed
    double miles = 0;               // and how far ahead it lies
    for (size_t index = waypoints.size(); index-- > 0;) {
        const FlightPlanWaypoint& waypoint = *waypoints[index];
        if (waypoint.CreatedBy == Section::Route ||
            WayOf(waypoint.CreatedBy) == VerticalWay::Climbs) {
            next = nullptr;
            continue;
        }
        if (waypoint.HasAltitude()) {
            aims[index] = waypoint.GetAltitude();
            const bool chooses = !waypoint.Altitude && waypoint.ProcedureWindow &&
                                 WayOf(waypoint.CreatedBy) == VerticalWay::Descends;
            if (next && chooses) {
                const AltitudeWindow& window = *waypoint.ProcedureWindow;
                const double highest = std::floor(*next + kDescentFeetPerNm * miles);
                aims[index] = ToInt32(std::clamp<double>(highest, window.Lowest, window.Highest));
            }
            next = &aims[index];
            miles = 0;
        }
        miles += waypoint.LegDistance.value_or(0);
    }
    return aims;
}

// Rows between two altitudes lie on a slope, and rows after the last stay level. The airways are
// flown at the cruise altitude, so no slope reaches into or across them. A row inserted since the
// last rebuild takes no altitude from the others.
void InterpolateAltitudes(Waypoints waypoints) {
    // Worked out anew each time, as the rows around may have changed since.
    for (FlightPlanWaypoint* waypoint : waypoints) {
        if (waypoint->AltitudeFromNeighbours) waypoint->Altitude.reset();
    }
    const std::vector<int32_t> aims = DescentAims(waypoints);
    std::optional<size_t> anchor;
    for (size_t index = 0; index < waypoints.size(); ++index) {
        FlightPlanWaypoint& waypoint = *waypoints[index];
        if (waypoint.CreatedBy == Section::Route) {
            anchor.reset();
        } else if (waypoint.HasAltitude()) {
            waypoint.PathAltitude.reset();
            if (anchor) {
                waypoint.PathAltitude =
                    PathAltitudeAfter(*waypoints[*anchor], waypoint, aims[index]);
                InterpolateRun(waypoints.subspan(*anchor, index - *anchor + 1));
            }
            anchor = index;
        } else if (anchor) {
            TakeAltitude(waypoint, waypoints[*anchor]->GetPathAltitude());
        }
    }
}

// The autopilot flies the same altitude at the fix, and a row that shows a procedure's own altitude
// shows the same one as the row kept.
bool HasSameAltitude(const FlightPlanWaypoint& first, const FlightPlanWaypoint& second) {
    return second.GetPathAltitude() == first.GetPathAltitude() &&
           (second.Altitude || second.GetAltitude() == first.GetAltitude());
}

bool Repeats(const FlightPlanElement& kept, const FlightPlanElement& row) {
    if (!kept.Waypoint || !row.Waypoint) return false;
    const FlightPlanWaypoint& first = *kept.Waypoint;
    const FlightPlanWaypoint& second = *row.Waypoint;
    const bool flownAlike =
        second.LegKind == first.LegKind && std::ranges::equal(row.Points(), kept.Points());
    // A hold or a procedure turn comes back to the fix where it began, yet it has to be flown.
    if (row.FliesCircuit() && !flownAlike) return false;
    return second.LegDistance == 0.0 && second.Name == first.Name &&
           HasSameAltitude(first, second) && second.GetSpeed() == first.GetSpeed();
}

// All that Repeats compares.
void CompleteFigures(Waypoints waypoints) {
    for (size_t index = 1; index < waypoints.size(); ++index) {
        waypoints[index]->LegDistance = LegLength(*waypoints[index - 1], *waypoints[index]);
    }
    // Such a row takes its altitude from the others now and after each change of theirs.
    for (FlightPlanWaypoint* waypoint : waypoints) {
        waypoint->AltitudeFromNeighbours = !waypoint->HasAltitude();
    }
    CarrySpeedsForward(waypoints);
    InterpolateAltitudes(waypoints);
}

}  // namespace

void JoinLeg(const FlightPlanWaypoint& from, FlightPlanWaypoint& to,
             const MagneticSettings& magnetic) {
    to.LegDistance = LegLength(from, to);
    to.Course.reset();
    CompleteCourse(from, to, magnetic);
}

// One section often ends at the fix with which the next begins.
void MarkRepeatedRows(std::vector<FlightPlanElement>& rows) {
    FlightPlan trial{.Rows = rows};
    CompleteFigures(trial.Waypoints());
    for (size_t kept = 0, index = 1; index < rows.size(); ++index) {
        rows[index].IsRepeat = Repeats(trial.Rows[kept], trial.Rows[index]);
        if (!rows[index].IsRepeat) kept = index;
    }
}

void CompleteProfile(FlightPlan& plan, const MagneticSettings& magnetic) {
    const std::vector<FlightPlanWaypoint*> waypoints = plan.Waypoints();
    CompleteFigures(waypoints);
    for (size_t index = 1; index < waypoints.size(); ++index) {
        CompleteCourse(*waypoints[index - 1], *waypoints[index], magnetic);
    }
    std::erase_if(plan.Rows, [](const FlightPlanElement& row) { return row.IsRepeat; });
}

void CompleteAltitudes(FlightPlan& plan) {
    InterpolateAltitudes(plan.Waypoints());
}
