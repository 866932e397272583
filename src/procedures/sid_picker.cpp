/*
 * Chooses a SID and its departure runway for one gauge and turns them into legs. The chosen runway
 * and parts sit in shared state, where listing and choosing read and change them, and
 * ComputePartLegs takes whatever they hold at that moment. They must therefore be up to date
 * before BuildLegs is called. In manual mode the result waits in the preview until Apply moves it
 * into the plan.
 */
#include "procedures/sid_picker.h"

#include "procedures/section_start.h"

namespace {

// After a change of SID the recalculation resumes at the STAR, passing over the route between
// them.
constexpr PickerFamily kSidFamily = {
    .PlanSection = Section::Sid,
    .LaterSections = Section::Star,
    .PlanAirport = &PlanSources::Departure,
    .ManualMode = prop::SidManualMode,
    .SetAirport = prop::SidSetAirportFrom,
    .GetAirport = prop::SidGetAirportFrom,
    .ClearAirport = prop::SidClearAirportFrom,
    .ListNames = prop::SidNamesByAirportEnterChar,
    .SelectedName = prop::SidSelectedCurrentName,
    .ApplyChanges = prop::SidApplyChanges,
    .ClearTemporal = prop::SidClearTemporal,
    .ClearApplied = prop::SidClearSid,
    .AppliedTransition = prop::FlightPlanGetSidTransitionName,
    .AppliedRunway = prop::FlightPlanGetSidRunwayName,
    .TemporalName = prop::SidSelectedCurrentTemporalName,
    .TemporalTransition = prop::SidTransitionCurrentTemporalName,
    .TemporalRunway = prop::SidRunwayCurrentTemporalName,
};

constexpr TerminalRouteFamily kSidRoute = {
    .Type = ProcedureType::Sid,
    .AppliedLegs = &PlanSources::SidLegs,
    .NameIndex = prop::SidNamesByAirportIndex,
    .NameNumber = prop::SidNamesByAirportNumber,
    .CurrentName = prop::SidNamesByAirportCurrentName,
    .ChooseName = prop::SidSelectedNameFromSidNamesByAirport,
    .TransitionIndex = prop::SidTransitionIndex,
    .TransitionNumber = prop::SidTransitionNumber,
    .CurrentTransition = prop::SidTransitionCurrentName,
    .ChooseTransition = prop::FlightPlanSetSidFromSidTransitionIndex,
};

}  // namespace

SidPicker::SidPicker(PropertyHandlers& handlers, const SelectionContext& context)
    : TerminalRoutePicker(handlers, context, kSidFamily, kSidRoute, context.Selection.Sid),
      sid_(context.Selection.Sid),
      runways_(handlers, registry_, sid_.RunwayList, prop::SidRunwayIndex, prop::SidRunwayNumber,
               {{prop::SidRunwayCurrentName, &RunwayRecord::IdCode}}) {
    RegisterListTrigger(handlers, prop::SidRunwayEnterChar, [this] { ListRunways(); });
    handlers.OnSet(prop::FlightPlanSetSidRunwayFromSidRunwayIndex, [this](double index) {
        // An index outside the list arrives as null, which gives up the runway.
        ChooseRunway(GetAtOrNull(sid_.RunwayList, ToIndex(index)));
    });
}

void SidPicker::ListRunways() {
    const std::string& name =
        IsManual() ? sid_.Temporal.Name : registry_.Get(prop::SidSelectedCurrentName);
    // A named SID limits the list to its own runways. With neither a name nor a transition, the
    // airport's runways that have SIDs are listed; a transition without a name leaves the list
    // empty.
    if (!name.empty()) {
        sid_.RunwayList = FindRunwaysOfSid(database_, SelectionAirport().Id, name);
    } else if (!sid_.Parts.Transition) {
        sid_.RunwayList = FindRunwaysWithSids(database_, SelectionAirport().Id);
    } else {
        sid_.RunwayList.clear();
    }
    runways_.ShowFromTop();
}

void SidPicker::ChooseRunway(const RunwayRecord* runway) {
    // A SID held from another airport must go before the runway part is looked up, since that
    // search combines its code with the present airport. If the parts belong to airport 7 and the
    // selection is at 9, both parts and names are emptied.
    if (runway && !sid_.Parts.IdCode.empty() && sid_.Parts.AirportId != SelectionAirport().Id) {
        sid_.Parts = {};
        Names() = {};
    }
    // Set after the reset above, which would otherwise wipe the runway's name again.
    sid_.Runway = runway ? *runway : RunwayRecord();
    Names().Runway = sid_.Runway.IdCode;
    sid_.Parts.RunwayTransition =
        FindRunwayPart(database_, ProcedureType::Sid, SelectionAirport().Id, sid_.Parts.IdCode,
                       sid_.Runway.IdCode);
    if (runway) {
        BuildLegs();
    } else if (!IsManual()) {
        UpdateWholePlan();  // unlike a transition outside its list, this leaves the legs
    }
}

// Only the transition is given up, and the legs stay as they are until the next choice.
void SidPicker::ListNames() {
    FillNameList(sid_.Runway.IdCode);
    sid_.Parts.Transition = {};
    Names().Transition.clear();
    // In manual mode the name just cleared was the temporal one, so the plan needs no update.
    if (!IsManual()) UpdateSection();
}

void SidPicker::Choose(const std::string& name) {
    // The runway may have been chosen first, so it is passed along with the name.
    TakeProcedure(name, sid_.Runway.IdCode);
    BuildLegs();
}

// The aircraft begins the SID where it lines up: at the threshold of the runway chosen for it.
LegList SidPicker::ComputePartLegs(const Airport& airport) const {
    const ChosenParts& parts = sid_.Parts;
    const RunwayRecord& runway = sid_.Runway;
    // A runway kept from another airport does not count, and the start falls back to the airport's
    // own position.
    const bool onRunway = !runway.IdCode.empty() && runway.AirportId == airport.Id;
    // The parts go in the order in which a SID is flown, from the runway outwards; a STAR passes
    // its own the other way round.
    return ComputeLegs(ProcedureType::Sid,
                       {parts.RunwayTransition.ProcedureId, parts.CommonRoute.ProcedureId,
                        parts.Transition.ProcedureId},
                       airport, onRunway ? StartAtRunway(runway) : StartAtAirport(airport));
}

// Unlike the other families, this one has nothing to apply when both lists are empty.
void SidPicker::Apply() {
    // Returns before the temporal airport is adopted, so equal legs leave the plan's airport alone
    // too.
    if (AppliedLegs() == sid_.Preview.Legs) return;
    // What was chosen for the old airport is forgotten before the new legs go in, so that
    // forgetting cannot touch them.
    if (AdoptTemporalAirport()) ForgetApplied();
    AppliedLegs() = sid_.Preview.Legs;
    FinishApply();
}

void SidPicker::ForgetApplied() {
    TerminalRoutePicker::ForgetApplied();
    // The runway is the SID's own addition to the state shared with STARs. Left in place, it would
    // go on narrowing the list of names at the next airport.
    sid_.Runway = {};
}
