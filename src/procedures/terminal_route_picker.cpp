/*
 * Turns the pilot's choices of a procedure name and a transition into route parts, and the parts
 * into legs. Setters registered in the constructor take row indexes: a name goes through
 * ChooseByName to the derived class's Choose, a transition row through ChoosePart to BuildLegs.
 * Parts, lists and preview sit in the shared state_, while applied legs live in the plan. The
 * Clear and Forget methods differ in how much of that they drop and in whether manual mode
 * protects it.
 */
#include "procedures/terminal_route_picker.h"

#include <algorithm>

TerminalRoutePicker::TerminalRoutePicker(PropertyHandlers& handlers,
                                         const SelectionContext& context,
                                         const PickerFamily& family,
                                         const TerminalRouteFamily& route,
                                         TerminalRouteState& state)
    : Picker(handlers, context, family, state),
      route_(route),
      state_(state),
      names_(handlers, registry_, state.NameList, route.NameIndex, route.NameNumber,
             {{route.CurrentName, std::identity()}}),
      transitions_(handlers, registry_, state.TransitionList, route.TransitionIndex,
                   route.TransitionNumber,
                   {{route.CurrentTransition, &ProcedurePart::TransitionRunwayID}}) {
    // An index outside the list empties the name property but leaves parts and legs alone. Setting
    // the registry runs no handler, so ChooseByName is called here.
    handlers.OnSet(route.ChooseName, [this](double index) {
        const std::string* name = names_.RowAt(index);
        registry_.Set(SelectedNameProperty(), name ? *name : "");
        if (name) ChooseByName(*name);
    });
    handlers.OnSet(route.ChooseTransition, [this](double index) {
        const ProcedurePart* row = GetAtOrNull(state_.TransitionList, ToIndex(index));
        // Both ids have to be in place before ChoosePart, which builds the legs at once.
        if (row) {
            // The list outlives the choice that filled it.
            state_.Parts.AirportId = row->AirportId;
            state_.Parts.IdCode = row->IdCode;
        }
        ChoosePart(row, &ChosenParts::Transition, &ProcedureNames::Transition);
    });
}

void TerminalRoutePicker::FillNameList(const std::string& runway) {
    state_.NameList = FindProcedureNames(database_, route_.Type, SelectionAirport().Id, runway);
    names_.ShowFromTop();
}

// An empty name drops the parts and their names. A name without an airport changes nothing.
void TerminalRoutePicker::ChooseByName(const std::string& name) {
    if (name.empty()) {
        state_.Parts = {};
        Names() = {};
        // In manual mode the preview stays.
        if (!IsManual()) WithdrawLegs(state_.Preview, AppliedLegs());
    } else if (HasAirport()) {
        Choose(name);
    }
}

void TerminalRoutePicker::TakeProcedure(const std::string& name, const std::string& runway) {
    const int32_t airportId = SelectionAirport().Id;
    ChosenParts& parts = state_.Parts;
    parts.AirportId = airportId;
    Names().Name = parts.IdCode = name;

    // A part survives only if both airport and procedure match, so taking the same procedure again
    // keeps its transition.
    for (ProcedurePart* part : {&parts.Transition, &parts.RunwayTransition}) {
        if (part->AirportId != airportId || part->IdCode != name) *part = {};
    }
    if (!parts.Transition) Names().Transition.clear();
    if (!runway.empty()) {
        parts.RunwayTransition = FindRunwayPart(database_, route_.Type, airportId, name, runway);
    }

    std::vector<ProcedurePart>& list = state_.TransitionList;
    list = FindTransitions(database_, route_.Type, airportId, name);
    // The common route comes as a row among the transitions. It is copied into its own part before
    // the erase, which invalidates the iterator, and the list is left with the remaining rows.
    const auto common = std::ranges::find(list, kCommonRoute, &ProcedurePart::TransitionRunwayID);
    parts.CommonRoute = {};
    if (common != list.end()) {
        parts.CommonRoute = *common;
        list.erase(common);
    }
    transitions_.ShowFromTop();
}

void TerminalRoutePicker::ChoosePart(const ProcedurePart* row, ProcedurePart ChosenParts::*part,
                                     std::string ProcedureNames::*name) {
    state_.Parts.*part = row ? *row : ProcedurePart();
    Names().*name = (state_.Parts.*part).TransitionRunwayID;
    if (row) {
        BuildLegs();
    } else {
        // Without a row all legs are withdrawn, even if other parts are still chosen.
        WithdrawLegs(state_.Preview, AppliedLegs());
    }
}

void TerminalRoutePicker::BuildLegs() {
    OfferLegs(ComputePartLegs(SelectionAirport()), state_.Preview, AppliedLegs());
}

void TerminalRoutePicker::ClearTemporal() {
    state_.DropTemporalChoice();
    state_.Parts = {};
}

// In manual mode the chosen parts outlive the applied legs; ForgetApplied drops them in either
// mode.
void TerminalRoutePicker::ClearApplied() {
    AppliedLegs().clear();
    if (!IsManual()) state_.Parts = {};
}

void TerminalRoutePicker::ForgetApplied() {
    AppliedLegs().clear();
    state_.Applied = {};
    state_.Parts = {};
}

void TerminalRoutePicker::ForgetTemporal() {
    if (IsManual()) state_.DropTemporalChoice();
}
