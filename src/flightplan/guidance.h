#pragma once

#include <optional>

#include "flightplan/autopilot.h"
#include "flightplan/flight_plan.h"
#include "flightplan/fs9gps_link.h"
#include "flightplan/host_gps_copy.h"

// The host GPS flies the plan's points and sequences them by itself. The guidance follows it with
// the active row, sends it round a hold until the hold may be left, and sets the autopilot's
// targets from the row ahead.
class Guidance {
public:
    bool ExitHold = false;  // lets the aircraft out of a hold to a manual termination

    bool IsOnApproach() const;

    // Sends a plan that has changed to the host GPS, and goes on from its nearest leg. An aircraft
    // that is in a hold stays there, and one that has left it is not sent back. The leg that the
    // GPS has been flying tells which.
    void Restart(FlightPlan& plan, Fs9GpsLink& gps);

    // Sends the plan again, and goes on from the leg nearest to the aircraft, wherever that is.
    void SeekNearest(FlightPlan& plan, Fs9GpsLink& gps);

    // A new plan takes back the request to leave a hold, unless it has the hold that the aircraft
    // is in.
    void KeepExitHoldOnlyIn(const FlightPlan& plan);

    void DirectTo(const FlightPlanElement& row, FlightPlan& plan, Fs9GpsLink& gps);

    // The periodic step.
    void Update(FlightPlan& plan, Fs9GpsLink& gps, const AutopilotSettings& settings);

private:
    struct LegStart {
        int32_t Altitude = 0;
        double Distance = 0;  // to the end of the leg
    };

    // What tells a fix of the plan in the next plan too.
    struct FixId {
        PointLatLon Position;
        Section CreatedBy;

        bool Is(const FlightPlanWaypoint& waypoint) const {
            return Position == waypoint.Position && CreatedBy == waypoint.CreatedBy;
        }
    };

    // The row that `id` names among those of which `kind` gives the waypoint.
    static const FlightPlanElement* FindRow(
        const FlightPlan& plan, const std::optional<FixId>& id,
        const FlightPlanWaypoint* (*kind)(const FlightPlanElement*));
    void SendPlan(FlightPlan& plan, Fs9GpsLink& gps, LegSearch search);
    void NoteProgress(int32_t leg, FlightPlan& plan);
    int32_t Sequence(int32_t leg, FlightPlan& plan, Fs9GpsLink& gps,
                     const AutopilotSettings& settings);
    bool MustStayInHold(int32_t leg, FlightPlan& plan, const AutopilotSettings& settings) const;
    void SetTargets(int32_t leg, FlightPlan& plan, const AutopilotSettings& settings) const;
    std::optional<double> VerticalRate(const FlightPlanWaypoint& current,
                                       const FlightPlanWaypoint& previous,
                                       const FlightPlanWaypoint& target,
                                       const AutopilotSettings& settings) const;

    std::optional<int32_t> lastLeg_;  // the host's active waypoint at the last step
    std::optional<Section> activeSection_;
    std::optional<LegStart> directTo_;  // where the aircraft left the plan; lasts for one leg
    std::optional<PointLatLon> fixAhead_;
    std::optional<FixId> holding_;     // while the GPS flies a leg between two of its points
    std::optional<FixId> holdBehind_;  // the last hold or procedure turn that the GPS has left
};
