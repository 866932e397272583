#include "flightplan/plan_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
void TakeAltitude(FlightPlanWaypoint& waypoint, double feet) {
    if (!waypoint.AltitudeFromNeighbours) return;
    waypoint.SetAltitude(ToInt32(std::floor(feet)));
    waypoint.AltitudeFromNeighbours = true;
}

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The altitudes between which a row's fix is crossed.
struct Limits {
    double Lowest = -kNoLimit;
    double Highest = kNoLimit;

    double Clamp(double feet) const { return std::clamp(feet, Lowest, Highest); }
};

// A row's own altitude holds it there, and a procedure's window between its limits. A hold to an
// altitude is flown until the aircraft is at the published one. A row that takes its altitude from
// the others has none.
std::optional<Limits> LimitsOf(const FlightPlanWaypoint& waypoint) {
    if (waypoint.AltitudeFromNeighbours) return std::nullopt;
    if (waypoint.Altitude ||
        (waypoint.ProcedureAltitude && waypoint.LegKind == HoldKind::ToAltitude)) {
        const auto feet = static_cast<double>(waypoint.GetAltitude());
        return Limits{feet, feet};
    }
    if (!waypoint.ProcedureWindow) return std::nullopt;
    return Limits{static_cast<double>(waypoint.ProcedureWindow->Lowest),
                  static_cast<double>(waypoint.ProcedureWindow->Highest)};
}

bool AtThePointBefore(const FlightPlanWaypoint& waypoint) {
    return waypoint.LegDistance == 0.0;
}

bool IsArrival(Section section) {
    return section == Section::Star || section == Section::ApproachTransition ||
           section == Section::FinalApproach || section == Section::Destination;
}

bool IsClimb(Section section) {
    return section == Section::Departure || section == Section::Sid;
}

// The parts of a plan: the climb from its start, the arrival from its first arrival row, and the
// missed approach, which climbs again after it.
struct Parts {
    size_t Arrival;
    size_t Missed;
};

Parts PartsOf(Waypoints waypoints) {
    const auto find = [&](auto is) {
        return static_cast<size_t>(std::ranges::find_if(waypoints, is) - waypoints.begin());
    };
    const size_t missed = find([](const FlightPlanWaypoint* waypoint) {
        return waypoint->CreatedBy == Section::MissedApproach;
    });
    const size_t arrival =
        find([](const FlightPlanWaypoint* waypoint) { return IsArrival(waypoint->CreatedBy); });
    return {std::min(arrival, missed), missed};
}

// Rows at one point, with no distance between them, are crossed at one altitude: one that all
// their windows hold, where there is one.
std::vector<std::optional<Limits>> SharedLimits(Waypoints waypoints) {
    std::vector<std::optional<Limits>> limits(waypoints.size());
    for (size_t index = 0; index < waypoints.size(); ++index) {
        limits[index] = LimitsOf(*waypoints[index]);
    }
    for (size_t first = 0; first < waypoints.size();) {
        size_t end = first + 1;
        while (end < waypoints.size() && AtThePointBefore(*waypoints[end])) {
            ++end;
        }
        std::optional<Limits> shared;
        for (size_t index = first; index < end; ++index) {
            if (!limits[index]) continue;
            shared = shared ? Limits{std::max(shared->Lowest, limits[index]->Lowest),
                                     std::min(shared->Highest, limits[index]->Highest)}
                            : limits[index];
        }
        if (shared && shared->Lowest <= shared->Highest) {
            std::fill(limits.begin() + first, limits.begin() + end, shared);
        }
        first = end;
    }
    return limits;
}

// The altitudes that the descent comes down to: those of the arrival, and any typed lower than
// one before it. The others, as a SID's, are steps of the climb.
std::vector<bool> DescentAnchors(Waypoints waypoints, Parts parts) {
    std::vector<bool> anchors(waypoints.size());
    double highest = -kNoLimit;
    for (size_t index = 0; index < parts.Missed; ++index) {
        const FlightPlanWaypoint& waypoint = *waypoints[index];
        if (!LimitsOf(waypoint)) continue;
        const auto altitude = static_cast<double>(waypoint.GetAltitude());
        anchors[index] =
            index >= parts.Arrival || (!IsClimb(waypoint.CreatedBy) && altitude < highest);
        highest = std::max(highest, altitude);
    }
    return anchors;
}

// The highest altitude at each row from which the arrival still meets every altitude after it
// descending no steeper than 3°, and never above the cruise altitude unless a window holds it
// higher. Going back from the last altitude of the arrival, each row with limits is held within
// them; the path through the other rows goes on up.
std::vector<double> DescentPath(Waypoints waypoints, size_t end,
                                const std::vector<std::optional<Limits>>& limits,
                                const std::vector<bool>& anchors, double cruise) {
    std::vector<double> path(waypoints.size(), kNoLimit);
    double next = kNoLimit;  // from the row after, back up the slope
    for (size_t index = end; index-- > 0;) {
        path[index] = next;
        if (anchors[index] && limits[index]) {
            path[index] = limits[index]->Clamp(std::min(next, cruise));
        }
        next = path[index] + kDescentFeetPerNm * waypoints[index]->LegDistance.value_or(0);
    }
    return path;
}

// Below each row of a climb, the lowest top of a window still ahead in it, so that the climb never
// goes higher only to come down to it.
std::vector<double> ClimbCeilings(Waypoints waypoints, size_t begin, size_t end,
                                  const std::vector<std::optional<Limits>>& limits,
                                  const std::vector<bool>& anchors) {
    std::vector<double> ceilings(waypoints.size(), kNoLimit);
    double ceiling = kNoLimit;
    for (size_t index = end; index-- > begin;) {
        ceilings[index] = ceiling;
        if (limits[index] && !anchors[index]) ceiling = std::min(ceiling, limits[index]->Highest);
    }
    return ceilings;
}

// A climb goes to a window's published altitude, but no lower than the altitude before it where
// the window holds that.
double ClimbAim(const FlightPlanWaypoint& waypoint, const Limits& limits,
                std::optional<double> before) {
    const double published = limits.Clamp(waypoint.GetAltitude());
    return before && *before > published && limits.Clamp(*before) == *before ? *before : published;
}

// A row without an altitude of its own shows the one at which the autopilot crosses its fix; one
// with a window keeps showing the published altitude.
void Place(FlightPlanWaypoint& waypoint, double feet) {
    if (waypoint.AltitudeFromNeighbours) {
        TakeAltitude(waypoint, feet);
    } else if (!waypoint.Altitude && waypoint.ProcedureWindow) {
        waypoint.PathAltitude = ToInt32(std::floor(feet));
    }
}

// The missed approach climbs to the highest altitude that it publishes ahead, never to the cruise,
// and stays at its last.
void ClimbAgain(Waypoints waypoints, size_t begin, std::optional<double> before,
                const std::vector<std::optional<Limits>>& limits) {
    const std::vector<double> ceilings = ClimbCeilings(waypoints, begin, waypoints.size(), limits,
                                                       std::vector<bool>(waypoints.size()));
    std::vector<std::optional<double>> highest(waypoints.size());
    for (size_t index = waypoints.size(); index-- > begin + 1;) {
        highest[index - 1] = highest[index];
        if (!limits[index]) continue;
        const double published = limits[index]->Clamp(waypoints[index]->GetAltitude());
        highest[index - 1] = std::max(highest[index].value_or(published), published);
    }
    for (size_t index = begin; index < waypoints.size(); ++index) {
        FlightPlanWaypoint& waypoint = *waypoints[index];
        const std::optional<Limits>& limit = limits[index];
        double aim = 0;
        if (waypoint.Altitude) {
            aim = waypoint.GetPathAltitude();
        } else if (before && AtThePointBefore(waypoint)) {
            aim = limit ? limit->Clamp(*before) : *before;
        } else if (limit) {
            aim = limit->Clamp(std::min(ClimbAim(waypoint, *limit, before), ceilings[index]));
        } else if (highest[index] || before) {
            aim = std::max(highest[index].value_or(-kNoLimit), before.value_or(-kNoLimit));
            aim = std::min(aim, ceilings[index]);
        } else {
            continue;
        }
        Place(waypoint, aim);
        before = aim;
    }
}

// Where the autopilot crosses each row's fix. Up to the top of descent a row without an altitude
// of its own is flown at the cruise altitude, below any window ahead in the climb; from there on
// down the descent path, which never climbs where the windows allow it not to. The missed
// approach climbs to its own altitudes.
void PlanVerticalPath(Waypoints waypoints, int32_t cruiseAltitude) {
    const auto cruise = static_cast<double>(cruiseAltitude);
    const Parts parts = PartsOf(waypoints);
    const std::vector<std::optional<Limits>> limits = SharedLimits(waypoints);
    const std::vector<bool> anchors = DescentAnchors(waypoints, parts);
    const std::vector<double> descent =
        DescentPath(waypoints, parts.Missed, limits, anchors, cruise);
    const std::vector<double> ceilings =
        ClimbCeilings(waypoints, 0, parts.Arrival, limits, anchors);

    std::optional<double> before;
    bool descending = false;  // past the top of descent
    for (size_t index = 0; index < parts.Missed; ++index) {
        FlightPlanWaypoint& waypoint = *waypoints[index];
        const std::optional<Limits>& limit = limits[index];
        double aim = std::min({cruise, ceilings[index], descent[index]});
        if (waypoint.Altitude) {
            aim = waypoint.GetPathAltitude();
        } else {
            if (!before && limit) {
                aim = limit->Clamp(waypoint.GetAltitude());  // where the plan begins, unflown
            } else if (before && AtThePointBefore(waypoint)) {
                aim = *before;
            } else if (limit && index < parts.Arrival) {
                aim = std::min(ClimbAim(waypoint, *limit, before), aim);
            } else if (descending && before) {
                aim = std::min(aim, *before);
            }
            if (limit) aim = limit->Clamp(aim);
            Place(waypoint, aim);
        }
        const bool climbStep = limit && !anchors[index] && index < parts.Arrival;
        descending = descending || (!climbStep && descent[index] < cruise);
        before = aim;
    }
    ClimbAgain(waypoints, parts.Missed, before, limits);
}

// The rows that take their altitude from the others are worked out anew each time, as the rows
// around may have changed since. A row inserted since the last rebuild takes none.
void WorkOutAltitudes(Waypoints waypoints, int32_t cruise) {
    for (FlightPlanWaypoint* waypoint : waypoints) {
        if (waypoint->AltitudeFromNeighbours) waypoint->Altitude.reset();
        waypoint->PathAltitude.reset();
    }
    PlanVerticalPath(waypoints, cruise);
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
void CompleteFigures(Waypoints waypoints, int32_t cruise) {
    for (size_t index = 1; index < waypoints.size(); ++index) {
        waypoints[index]->LegDistance = LegLength(*waypoints[index - 1], *waypoints[index]);
    }
    // Such a row takes its altitude from the others now and after each change of theirs. So does
    // one whose typed altitude, kept from the plan before, stands in for none of its own, once that
    // is cleared.
    for (FlightPlanWaypoint* waypoint : waypoints) {
        waypoint->AltitudeFromNeighbours = !waypoint->HasAltitude();
        waypoint->FollowsNeighbours = waypoint->AltitudeFromNeighbours ||
                                      (waypoint->AltitudeTyped && !waypoint->ProcedureAltitude);
    }
    CarrySpeedsForward(waypoints);
    WorkOutAltitudes(waypoints, cruise);
}

}  // namespace

void JoinLeg(const FlightPlanWaypoint& from, FlightPlanWaypoint& to,
             const MagneticSettings& magnetic) {
    to.LegDistance = LegLength(from, to);
    to.Course.reset();
    CompleteCourse(from, to, magnetic);
}

// One section often ends at the fix with which the next begins.
void MarkRepeatedRows(std::vector<FlightPlanElement>& rows, int32_t cruise) {
    FlightPlan trial{.Rows = rows};
    CompleteFigures(trial.Waypoints(), cruise);
    for (size_t kept = 0, index = 1; index < rows.size(); ++index) {
        rows[index].IsRepeat = Repeats(trial.Rows[kept], trial.Rows[index]);
        if (!rows[index].IsRepeat) kept = index;
    }
}

void CompleteProfile(FlightPlan& plan, const MagneticSettings& magnetic, int32_t cruise) {
    const std::vector<FlightPlanWaypoint*> waypoints = plan.Waypoints();
    CompleteFigures(waypoints, cruise);
    for (size_t index = 1; index < waypoints.size(); ++index) {
        CompleteCourse(*waypoints[index - 1], *waypoints[index], magnetic);
    }
    std::erase_if(plan.Rows, [](const FlightPlanElement& row) { return row.IsRepeat; });
}

void CompleteAltitudes(FlightPlan& plan, int32_t cruise) {
    WorkOutAltitudes(plan.Waypoints(), cruise);
}
