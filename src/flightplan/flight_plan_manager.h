#pragma once

#include "flightplan/flight_plan.h"
#include "flightplan/fs9gps_link.h"
#include "flightplan/guidance.h"
#include "flightplan/plan_sources.h"
#include "properties/debug_properties.h"

// The one flight plan, shared by all gauges. Every change of its rows goes through here, so that
// the distances, the host GPS, the route log and the section indices always follow.
class FlightPlanManager {
public:
    FlightPlanManager(PropertyRegistry& registry, Diagnostics& diagnostics,
                      const DebugSwitches& debug, Fs9GpsLink& gps)
        : registry_(registry), diagnostics_(diagnostics), debug_(debug), gps_(gps) {}

    PlanSources Sources;
    bool KeepMode = false;  // a rebuild carries the user's waypoints over

    const FlightPlan& Plan() const { return plan_; }
    Guidance& Guide() { return guidance_; }

    // For editing the fields of a row. Null for an index outside the plan.
    FlightPlanElement* GetElement(int32_t index) { return GetAtOrNull(plan_.Rows, index); }

    // Rebuilds the plan from its sources after a change to one section. This uses up
    // "FlightPlanAlgorithmIndex", the row at which a gauge wants a new airport in keep mode.
    void UpdateFlightPlan(Section changed);

    // Rebuilds it after something was taken away. "FlightPlanAlgorithmIndex" is left alone.
    void UpdateWholePlan();

    // The only rebuild that does not drop the aircraft point.
    void UpdateFromAircraftPoint();

    // Rebuilds it from nothing: all sources go, and the user's waypoints even in keep mode.
    void Clear();

    // For a new aircraft. Unlike Clear, this touches neither the host GPS nor any property.
    void Reset();

    // Edits in place, which last until the next rebuild. The row goes before the one at `index`, or
    // to the end when there is none.
    void InsertWaypoint(FlightPlanElement row, int32_t index);
    bool DeleteWaypoint(int32_t index);  // false when there is no such row
    void DeleteTitles();
    // After an altitude was typed into a row: the rows that take theirs from it follow. They follow
    // a new cruise altitude at the next guidance step.
    void UpdateAltitudes();

    // Sends the plan to the host GPS again, which makes the leg nearest to the aircraft active.
    void SeekNearest();

    void DirectTo(int32_t index);
    void UpdateGuidance();

private:
    void Rebuild(Section changed, int32_t airportIndex);
    void JoinLegTo(int32_t index);
    void ActivatePlan();
    void FinishChange();

    PropertyRegistry& registry_;
    Diagnostics& diagnostics_;
    const DebugSwitches& debug_;
    Fs9GpsLink& gps_;
    FlightPlan plan_;
    int32_t profileCruise_ = 0;  // the cruise altitude that the rows' altitudes were worked out for
    Guidance guidance_;
};
