#pragma once

#include <optional>

#include "flightplan/autopilot.h"
#include "flightplan/flight_plan.h"
#include "flightplan/fs9gps_link.h"

// The host GPS flies the plan's points and sequences them by itself. The guidance follows it with
// the active row, sends it round a hold until the hold may be left, and sets the autopilot's
// targets from the row ahead.
class Guidance {
public:
    bool ExitHold = false;  // lets the aircraft out of a hold to a manual termination

    bool IsOnApproach() const;

    // After the plan was sent to the host GPS.
    void Restart(const FlightPlan& plan);

    void DirectTo(const FlightPlanElement& row, FlightPlan& plan, Fs9GpsLink& gps);

    // The periodic step.
    void Update(FlightPlan& plan, Fs9GpsLink& gps, const AutopilotSettings& settings);

private:
    struct LegStart {
        int32_t Altitude = 0;
        double Distance = 0;  // to the end of the leg
    };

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
};
