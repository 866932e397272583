#include "procedures/star_picker.h"

#include "procedures/section_start.h"

namespace {

constexpr PickerFamily kStarFamily = {
    .PlanSection = Section::Star,
    .LaterSections = Section::ApproachTransition,
    .PlanAirport = &PlanSources::Destination,
    .ManualMode = prop::StarManualMode,
    .SetAirport = prop::StarSetAirportTo,
    .GetAirport = prop::StarGetAirportTo,
    .ClearAirport = prop::StarClearAirportTo,
    .ListNames = prop::StarNamesByAirportEnterChar,
    .SelectedName = prop::StarSelectedCurrentName,
    .ApplyChanges = prop::StarApplyChanges,
    .ClearTemporal = prop::StarClearTemporal,
    .ClearApplied = prop::StarClearStar,
    .AppliedTransition = prop::FlightPlanGetStarTransitionName,
    .AppliedRunway = prop::FlightPlanGetStarRunwayName,
    .TemporalName = prop::StarSelectedCurrentTemporalName,
    .TemporalTransition = prop::StarTransitionCurrentTemporalName,
    .TemporalRunway = prop::StarRunwayCurrentTemporalName,
};

constexpr TerminalRouteFamily kStarRoute = {
    .Type = ProcedureType::Star,
    .AppliedLegs = &PlanSources::StarLegs,
    .NameIndex = prop::StarNamesByAirportIndex,
    .NameNumber = prop::StarNamesByAirportNumber,
    .CurrentName = prop::StarNamesByAirportCurrentName,
    .ChooseName = prop::StarSelectedNameFromStarNamesByAirport,
    .TransitionIndex = prop::StarTransitionIndex,
    .TransitionNumber = prop::StarTransitionNumber,
    .CurrentTransition = prop::StarTransitionCurrentName,
    .ChooseTransition = prop::FlightPlanSetStarFromStarTransitionIndex,
};

}  // namespace

StarPicker::StarPicker(PropertyHandlers& handlers, const SelectionContext& context)
    : TerminalRoutePicker(handlers, context, kStarFamily, kStarRoute, context.Selection.Star),
      star_(context.Selection.Star),
      approach_(context.Selection.Approach),
      runways_(handlers, registry_, star_.RunwayList, prop::StarRunwayIndex, prop::StarRunwayNumber,
               {{prop::StarRunwayCurrentName, &ProcedurePart::TransitionRunwayID}}) {
    handlers.OnSet(prop::FlightPlanSetStarFromStarRunwayIndex, [this](double index) {
        if (!IsRunwayMode()) return;
        const ProcedurePart* row = GetAtOrNull(star_.RunwayList, ToIndex(index));
        // A STAR chosen outside runway mode leaves the list of the one before.
        const std::string& chosen = star_.Parts.IdCode;
        if (row && !chosen.empty() && row->IdCode != chosen) return;
        ChoosePart(row, &ChosenParts::RunwayTransition, &ProcedureNames::Runway);
    });
}

// The runway of the approach; empty when the STAR is not to follow it.
std::string StarPicker::RunwayFilter() const {
    if (IsRunwayMode() || IsAutoFilterOff()) return "";
    const std::string& runway = approach_.Final.RunwayID;
    return runway.empty() && IsManual() ? approach_.Temporal.Runway : runway;
}

// Unlike the other lists this one gives up the legs, and all of the choice but the STAR's name.
void StarPicker::ListNames() {
    FillNameList(RunwayFilter());
    star_.Parts = {};
    Names() = {.Name = Names().Name};
    registry_.Set(prop::StarSelectedCurrentName, "");
    registry_.Set(prop::StarTransitionCurrentName, "");
    registry_.Set(prop::StarRunwayCurrentName, "");
    if (IsManual()) {
        registry_.Set(prop::StarTransitionNumber, 0);
        registry_.Set(prop::StarRunwayNumber, 0);
    }
    OfferLegs({}, star_.Preview, AppliedLegs());
}

void StarPicker::Choose(const std::string& name) {
    ChooseForRunway(name, RunwayFilter());
}

void StarPicker::ChooseForRunway(const std::string& name, const std::string& runway) {
    if (IsRunwayMode()) {
        star_.Parts.RunwayTransition = {};
        star_.RunwayList = FindStarRunwayParts(database_, SelectionAirport().Id, name);
        runways_.ShowFromTop();
    }
    TakeProcedure(name, runway);
    DropStaleRunwayName(Names(), star_.Parts);

    // Without either part the legs wait for a transition or a runway to be chosen, but those of the
    // last choice must not stay under the new name.
    const ChosenParts& parts = star_.Parts;
    const bool hasPart = parts.CommonRoute || (!runway.empty() && parts.RunwayTransition);
    const LegList& lastLegs = IsManual() ? star_.Preview.Legs : AppliedLegs();
    if (hasPart || !lastLegs.empty()) BuildLegs();
}

void StarPicker::DropStaleRunwayName(ProcedureNames& names, const ChosenParts& parts) {
    if (names.Runway != parts.RunwayTransition.TransitionRunwayID) names.Runway.clear();
}

LegList StarPicker::ComputePartLegs(const Airport& airport) const {
    return ComputeStarLegs(star_.Parts, airport);
}

LegList StarPicker::ComputeStarLegs(const ChosenParts& parts, const Airport& airport) const {
    return ComputeLegs(ProcedureType::Star,
                       {parts.Transition.ProcedureId, parts.CommonRoute.ProcedureId,
                        parts.RunwayTransition.ProcedureId},
                       airport, GetSectionStartPoint(plan_.Sources, Section::Star));
}

void StarPicker::FollowApproach(int32_t airportId, const std::string& runway, bool manualApproach) {
    ChosenParts& parts = star_.Parts;
    const std::string name = parts.IdCode;
    const bool hasPart = parts.CommonRoute || parts.Transition;
    if (!manualApproach && (IsManual() || !hasPart)) FollowAppliedApproach(runway);
    if (!hasPart) return;
    const ProcedurePart runwayPart =
        FindRunwayPart(database_, ProcedureType::Star, airportId, name, runway);

    // Only a STAR with an enroute transition is held to the runway. One that names no runway leads
    // to this one too, and has no runway part to take.
    if (parts.Transition) {
        const std::string& transition = parts.Transition.TransitionRunwayID;
        if (!runwayPart && !StarLeadsToRunway(database_, airportId, name, runway)) {
            GiveUp(manualApproach);
        } else if (runwayPart && transition != runway && transition != kCommonRoute) {
            ChooseAgain(name, runway);
        }
    }
    // An approach to another airport says nothing about the runway at this one.
    if (IsAutoFilterOff() || parts.AirportId != airportId) return;
    if (!IsRunwayMode()) parts.RunwayTransition = runwayPart;

    // A preview leaves the plan's STAR as it is. In automatic mode a STAR may enter a plan that has
    // no STAR legs; in manual mode only an apply puts one there.
    if (IsManual() || airportId != plan_.Sources.Destination.Id) return;
    if (AppliedLegs().empty() || (!manualApproach && IsApplied(parts))) RecomputeAppliedLegs(parts);
}

void StarPicker::FollowAppliedApproach(const std::string& runway) {
    ChosenParts* parts = PlanParts();
    if (runway.empty() || !parts || IsRunwayMode() || IsAutoFilterOff()) return;
    const ProcedurePart part =
        FindRunwayPart(database_, ProcedureType::Star, parts->AirportId, parts->IdCode, runway);
    // One of runway parts only would be left without legs.
    if (!part && !parts->CommonRoute && !parts->Transition) return;
    parts->RunwayTransition = part;
    RecomputeAppliedLegs(*parts);
}

bool StarPicker::IsApplied(const ChosenParts& parts) const {
    return parts.AirportId == plan_.Sources.Destination.Id && parts.IdCode == star_.Applied.Name &&
           parts.Transition.TransitionRunwayID == star_.Applied.Transition;
}

// Null when they are not known. In manual mode they are kept when the STAR is applied. A choice
// in automatic mode goes straight into the plan, and so may one from before the mode was changed.
ChosenParts* StarPicker::PlanParts() {
    if (IsManual() && IsApplied(star_.AppliedParts)) return &star_.AppliedParts;
    return IsApplied(star_.Parts) ? &star_.Parts : nullptr;
}

// The plan shows them at its next rebuild.
void StarPicker::RecomputeAppliedLegs(const ChosenParts& parts) {
    if (!IsRunwayMode()) DropStaleRunwayName(star_.Applied, parts);
    AppliedLegs() = ComputeStarLegs(parts, plan_.Sources.Destination);
}

// In runway mode, a pilot who has chosen this very runway is not asked again.
void StarPicker::ChooseAgain(const std::string& name, const std::string& runway) {
    registry_.Set(prop::StarSelectedCurrentName, name);
    if (!HasAirport()) return;
    const bool chosen = IsRunwayMode() && star_.Parts.RunwayTransition.TransitionRunwayID == runway;
    ChooseForRunway(name, chosen ? runway : RunwayFilter());
}

// The mode of the approach decides which name and legs go; the new list follows the STAR's own.
// In manual mode a STAR that is only browsed takes nothing of the plan's with it.
void StarPicker::GiveUp(bool manualApproach) {
    const bool browsed = IsManual() && !IsApplied(star_.Parts);
    star_.Parts.Transition = {};
    if (manualApproach || browsed) {
        star_.Temporal.Name.clear();
        star_.Preview = {};
    } else {
        star_.Applied.Name.clear();
        AppliedLegs().clear();
    }
    registry_.Set(prop::StarSelectedCurrentName, "");
    registry_.Set(prop::StarNamesByAirportCurrentName, "");
    if (HasAirport()) ListNames();
}

void StarPicker::Apply() {
    if (!AppliedLegs().empty() && AppliedLegs() == star_.Preview.Legs) return;
    if (AdoptTemporalAirport()) {
        ForgetApplied();
        approach_.DropAppliedChoice(plan_.Sources);
        if (IsApproachManual()) {
            // Its type and runway stay.
            approach_.Temporal.Name.clear();
            approach_.Temporal.Transition.clear();
            approach_.DropPreviews();
        }
    }
    AppliedLegs() = star_.Preview.Legs;
    star_.AppliedParts = star_.Parts;
    FinishApply();
}

void StarPicker::OnTemporalAirportSet() {
    star_.DropTemporalChoice();
    if (IsApproachManual()) approach_.DropTemporalChoice();
}
