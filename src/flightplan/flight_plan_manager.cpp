/*
 * Holds the flight plan's rows and keeps what depends on them in step. A rebuild makes new rows
 * from Sources, merges the old ones in when KeepMode is set, and replaces the plan; an insertion
 * or deletion edits the rows in place and measures the legs it touched. Both end in FinishChange,
 * which sends the plan through guidance_ to the host GPS, then logs it and publishes its section
 * indices.
 */
#include "flightplan/flight_plan_manager.h"

#include <utility>

#include "flightplan/keep_mode.h"
#include "flightplan/plan_profile.h"
#include "flightplan/plan_rows.h"
#include "flightplan/route_log.h"
#include "flightplan/section_indices.h"
#include "flightplan/typed_values.h"
#include "legs/leg_settings.h"

namespace {

constexpr int32_t kNoAlgorithmIndex = -99;

}  // namespace

void FlightPlanManager::UpdateFlightPlan(Section changed) {
    Sources.AircraftPoint.reset();
    // The index is read before the rebuild and overwritten after it, so that one request for a
    // place does not steer the next rebuild too.
    Rebuild(changed, registry_.GetIndex(prop::FlightPlanAlgorithmIndex));
    registry_.Set(prop::FlightPlanAlgorithmIndex, kNoAlgorithmIndex);
}

void FlightPlanManager::UpdateWholePlan() {
    Sources.AircraftPoint.reset();
    Rebuild(Section::WholePlan, kNoAlgorithmIndex);
}

void FlightPlanManager::UpdateFromAircraftPoint() {
    if (Sources.AircraftPoint) Rebuild(Section::WholePlan, kNoAlgorithmIndex);
}

void FlightPlanManager::Clear() {
    Sources = {};
    // With the old rows gone first, neither the merge nor KeepTypedValues finds anything to carry
    // over.
    plan_ = {};
    UpdateWholePlan();
}

void FlightPlanManager::Reset() {
    Sources = {};
    KeepMode = false;
    plan_ = {};
    guidance_ = {};
}

void FlightPlanManager::InsertWaypoint(FlightPlanElement row, int32_t index) {
    if (!GetElement(index)) index = static_cast<int32_t>(plan_.Rows.size());
    plan_.Rows.insert(plan_.Rows.begin() + index, std::move(row));
    // The new row changes two legs, the one that leads to it and the one that leaves it. At the
    // end of the plan the second does not exist, and JoinLegTo ignores it.
    JoinLegTo(index);
    JoinLegTo(index + 1);
    FinishChange();
}

bool FlightPlanManager::DeleteWaypoint(int32_t index) {
    if (!GetElement(index)) return false;
    plan_.Rows.erase(plan_.Rows.begin() + index);
    // After the erasure this index names the row that followed the deleted one, if there was one.
    JoinLegTo(index);
    FinishChange();
    return true;
}

void FlightPlanManager::DeleteTitles() {
    if (plan_.Rows.empty()) return;
    std::erase_if(plan_.Rows, [](const FlightPlanElement& row) { return row.Title.has_value(); });
    FinishChange();
}

void FlightPlanManager::UpdateAltitudes() {
    profileCruise_ = registry_.GetInt(prop::AutoPilotCruiseAltitude);
    CompleteAltitudes(plan_, profileCruise_);
}

void FlightPlanManager::SeekNearest() {
    // Without a plan of ours, the host GPS keeps whatever the pilot has loaded into it.
    if (plan_.Rows.empty()) return;
    plan_.ComputeRouteTotals();
    guidance_.SeekNearest(plan_, gps_);
    plan_.ComputeDistances();
}

void FlightPlanManager::DirectTo(int32_t index) {
    if (const FlightPlanElement* row = GetElement(index)) guidance_.DirectTo(*row, plan_, gps_);
}

void FlightPlanManager::UpdateGuidance() {
    const AutopilotSettings settings = ReadAutopilotSettings(registry_);
    if (settings.CruiseAltitude != profileCruise_) UpdateAltitudes();
    guidance_.Update(plan_, gps_, settings);
}

void FlightPlanManager::Rebuild(Section changed, int32_t airportIndex) {
    std::vector<FlightPlanElement> rows =
        MakePlanRows(Sources, debug_.DebugMode, registry_, diagnostics_);
    profileCruise_ = registry_.GetInt(prop::AutoPilotCruiseAltitude);
    MarkRepeatedRows(rows, profileCruise_);
    if (KeepMode) {
        const bool userRowsFirst = registry_.Get(prop::FlightPlanKeepIndexBefore) > 0;
        rows = RowMerger(plan_.Rows, changed, airportIndex, userRowsFirst).Merge(std::move(rows));
        MarkRepeatedRows(rows, profileCruise_);  // a user's row may repeat the one before it too
    }
    // After the repeats are known, which depend on the sources alone.
    KeepTypedValues(plan_.Rows, rows);
    // The merge and KeepTypedValues read the old rows, so these are replaced only here.
    plan_ = {.Rows = std::move(rows)};
    // Must precede FinishChange: restarting the guidance rewrites its record of the hold being
    // flown, by which this call decides whether ExitHold stands.
    guidance_.KeepExitHoldOnlyIn(plan_);

    CompleteProfile(plan_, ReadMagneticSettings(registry_), profileCruise_);
    FinishChange();
    registry_.Set(prop::FlightPlanUpdateCallback, 1);
}

// A title between two waypoints leaves the leg as it is.
void FlightPlanManager::JoinLegTo(int32_t index) {
    const FlightPlanElement* from = GetElement(index - 1);
    FlightPlanElement* to = GetElement(index);
    if (!from || !from->Waypoint || !to || !to->Waypoint) return;
    JoinLeg(*from->Waypoint, *to->Waypoint, ReadMagneticSettings(registry_));
}

void FlightPlanManager::ActivatePlan() {
    plan_.ComputeRouteTotals();
    guidance_.Restart(plan_, gps_);
    // RemainingDistance counts from the active row, so this waits until the guidance has chosen
    // one.
    plan_.ComputeDistances();
}

void FlightPlanManager::FinishChange() {
    ActivatePlan();
    if (debug_.LogFlightPlan) WriteRouteLog(plan_);
    PublishSectionIndices(plan_, registry_);
}
