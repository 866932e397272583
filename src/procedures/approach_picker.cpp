#include "procedures/approach_picker.h"

#include <utility>

#include "legs/leg_distances.h"
#include "procedures/section_start.h"
#include "procedures/star_picker.h"

namespace {

constexpr PickerFamily kApproachFamily = {
    .PlanSection = Section::ApproachTransition,
    .LaterSections = Section::Destination,  // the final approach is worked out with its transition
    .PlanAirport = &PlanSources::Destination,
    .ManualMode = prop::ApproachManualMode,
    .SetAirport = prop::ApproachSetAirportTo,
    .GetAirport = prop::ApproachGetAirportTo,
    .ClearAirport = prop::ApproachClearAirportTo,
    .ListNames = prop::ApproachNamesByAirportEnterChar,
    .SelectedName = prop::ApproachSelectedCurrentName,
    .ApplyChanges = prop::ApproachApplyChanges,
    .ClearTemporal = prop::ApproachClearTemporal,
    .ClearApplied = prop::ApproachClearApproach,
    .AppliedTransition = prop::FlightPlanGetApproachTransitionName,
    .AppliedRunway = prop::ApproachSelectedCurrentRunwayId,
    .TemporalName = prop::ApproachSelectedCurrentTemporalName,
    .TemporalTransition = prop::ApproachTransitionCurrentTemporalName,
    .TemporalRunway = prop::ApproachSelectedCurrentTemporalRunwayId,
};

std::string TypeName(const ApproachSelection& approach) {
    constexpr std::pair<std::string_view, const char*> kNames[] = {
        {"C", "ILS"}, {"I", "ILS"}, {"G", "GPS"}, {"D", "VORDME"}, {"N", "NDB"}};
    for (const auto& [letter, name] : kNames) {
        if (approach.ApproachType == letter) return name;
    }
    return "";
}

// A preview has no repeated legs, so its missed approach may begin at an earlier index.
int32_t MapFixIndexInPreview(LegList legs, int32_t mapFixIndex) {
    if (GetAtOrNull(legs, mapFixIndex)) legs.resize(mapFixIndex);
    return static_cast<int32_t>(RemoveDuplicateLegs(std::move(legs)).size());
}

}  // namespace

ApproachPicker::ApproachPicker(PropertyHandlers& handlers, const SelectionContext& context,
                               StarPicker& starPicker)
    : Picker(handlers, context, kApproachFamily, context.Selection.Approach),
      approach_(context.Selection.Approach),
      star_(context.Selection.Star),
      starPicker_(starPicker),
      approaches_(handlers, registry_, approach_.ApproachList, prop::ApproachNamesByAirportIndex,
                  prop::ApproachNamesByAirportNumber,
                  {{prop::ApproachNamesByAirportCurrentName, &ApproachSelection::FinalIdCode},
                   {prop::ApproachNamesByAirportCurrentType, TypeName}}),
      transitions_(handlers, registry_, approach_.TransitionList, prop::ApproachTransitionIndex,
                   prop::ApproachTransitionNumber,
                   {{prop::ApproachTransitionCurrentName, &ProcedureSelection::TransitionFix}}) {
    handlers.OnGet(prop::ApproachSelectedCurrentType, [this] { return approach_.Applied.Type; });
    handlers.OnGet(prop::ApproachSelectedCurrentTemporalType,
                   [this] { return approach_.Temporal.Type; });
    handlers.OnSet(prop::ApproachSelectedNameFromApproachNamesByAirport,
                   [this](double index) { ChooseFromList(approaches_.RowAt(index)); });
    handlers.OnSet(prop::FlightPlanSetApproachFromApproachTransitionIndex, [this](double index) {
        ChooseTransition(GetAtOrNull(approach_.TransitionList, ToIndex(index)));
    });
}

// What narrows the list: the STAR's runway in runway mode, else its name. Empty for nothing. The
// STAR is the destination's, and narrows the list of no other airport.
std::string ApproachPicker::StarFilter() const {
    if (starPicker_.IsAutoFilterOff() || SelectionAirport().Id != plan_.Sources.Destination.Id) {
        return "";
    }
    if (starPicker_.IsRunwayMode()) return star_.Applied.Runway;
    return IsManual() ? star_.Applied.Name : registry_.Get(prop::StarSelectedCurrentName);
}

// The names go, but the legs stay in the plan and in the preview.
void ApproachPicker::ListNames() {
    const int32_t airportId = SelectionAirport().Id;
    const std::string filter = StarFilter();
    approach_.ApproachList = filter.empty() || starPicker_.IsRunwayMode()
                                 ? FindApproaches(database_, airportId, filter)
                                 : FindApproachesAfterStar(database_, airportId, filter);
    approaches_.ShowFromTop();
    approach_.Final = {};
    Names() = {};
    if (IsManual()) {
        registry_.Set(prop::ApproachTransitionNumber, 0);
    } else {
        UpdateSection();
    }
}

void ApproachPicker::ChooseFromList(const ApproachSelection* row) {
    approach_.Final = row ? *row : ApproachSelection();
    registry_.Set(prop::ApproachSelectedCurrentName, approach_.Final.FinalIdCode);
    registry_.Set(prop::ApproachSelectedCurrentRunwayId, approach_.Final.RunwayID);
    registry_.Set(prop::ApproachSelectedCurrentType, TypeName(approach_.Final));
    if (row) {
        ChooseByName(row->FinalIdCode);
    } else {
        Names() = {.Transition = Names().Transition};
    }
}

// The name picks the transitions only. The final approach is the one last chosen from the list.
void ApproachPicker::ChooseByName(const std::string& name) {
    if (name.empty()) {
        Names() = {};
        DropLegs();
        if (!IsManual()) UpdateWholePlan();
        return;
    }
    if (!HasAirport()) return;

    ProcedureNames& names = Names();
    names.Name = name;
    names.Type = registry_.Get(prop::ApproachSelectedCurrentType);
    names.Runway = registry_.Get(prop::ApproachSelectedCurrentRunwayId);
    DropLegs();

    const int32_t airportId = SelectionAirport().Id;
    approach_.TransitionList = FindApproachTransitions(database_, airportId, name);
    transitions_.ShowFromTop();
    if (!approach_.Final.FinalIdCode.empty()) {
        starPicker_.FollowApproach(airportId, approach_.Final.RunwayID, IsManual());
    }
    BuildFinalLegs();
}

// The start of the missed approach stays with the legs, whatever is listed or chosen afterwards.
void ApproachPicker::BuildFinalLegs() {
    PlaceFinalLegs(IsManual() ? approach_.TransitionPreview.Legs
                              : plan_.Sources.ApproachTransitionLegs);
    if (!IsManual()) UpdateSection();
}

// The final approach after that transition, into the preview or straight into the plan, which is
// then to be rebuilt.
void ApproachPicker::PlaceFinalLegs(const LegList& transition) {
    const ApproachSelection& chosen = approach_.Final;
    LegList legs = ComputeFinalLegs(transition);
    if (IsManual()) {
        approach_.PreviewMapFixIndex = MapFixIndexInPreview(legs, chosen.MapFixIndex);
        approach_.FinalPreview = MakePreview(std::move(legs));
    } else {
        plan_.Sources.MapFixIndex = chosen.MapFixIndex;
        plan_.Sources.FinalApproachLegs = std::move(legs);
    }
}

// The final approach begins where the transition ends, and turns from the track flown there, so
// it is worked out again with each transition.
void ApproachPicker::ChooseTransition(const ProcedureSelection* row) {
    LegList& applied = plan_.Sources.ApproachTransitionLegs;
    Names().Transition = row ? row->TransitionFix : "";
    if (!IsManual()) applied.clear();  // or the new transition would start where the old one ends
    LegList legs =
        row ? ComputeApproachLegs(ProcedureType::ApproachTransition, row->ProcedureId) : LegList();
    if (!approach_.Final.FinalIdCode.empty()) PlaceFinalLegs(legs);
    if (row) {
        OfferLegs(std::move(legs), approach_.TransitionPreview, applied);
    } else {
        WithdrawLegs(approach_.TransitionPreview, applied);
    }
}

// A transition, or a final approach without one, begins where the STAR ends. Where that is may
// depend on its first leg, at which the STAR's closing heading or course gives way. The legs tell
// which it is, and are computed again from there when it does.
LegList ApproachPicker::ComputeApproachLegs(ProcedureType type, int32_t procedureId) const {
    const auto computeAfter = [&](const WaypointType* first) {
        return ComputeLegs(type, {procedureId}, SelectionAirport(),
                           GetSectionStartPoint(plan_.Sources, Section::ApproachTransition, first));
    };
    LegList legs = computeAfter(nullptr);
    const LegList& star = plan_.Sources.StarLegs;
    if (legs.empty() || CountStarLegsFlown(star, legs.front().get()) == star.size()) return legs;
    return computeAfter(legs.front().get());
}

LegList ApproachPicker::ComputeFinalLegs(const LegList& transition) const {
    const int32_t procedureId = approach_.Final.ProcedureId;
    if (const std::optional<SectionStart> end = GetSectionEnd(transition)) {
        return ComputeLegs(ProcedureType::FinalApproach, {procedureId}, SelectionAirport(), *end);
    }
    return ComputeApproachLegs(ProcedureType::FinalApproach, procedureId);
}

void ApproachPicker::DropLegs() {
    if (IsManual()) {
        approach_.DropPreviews();
    } else {
        DropApproachLegs(plan_.Sources);
    }
}

void ApproachPicker::Apply() {
    PlanSources& sources = plan_.Sources;
    const LegList& transitionLegs = approach_.TransitionPreview.Legs;
    const LegList& finalLegs = approach_.FinalPreview.Legs;
    const bool applied =
        sources.ApproachTransitionLegs == transitionLegs && sources.FinalApproachLegs == finalLegs;
    if (applied && !(transitionLegs.empty() && finalLegs.empty())) return;

    if (AdoptTemporalAirport()) {
        ForgetApplied();
        starPicker_.ForgetApplied();
        starPicker_.ForgetTemporal();
    }
    sources.ApproachTransitionLegs = transitionLegs;
    sources.FinalApproachLegs = finalLegs;
    sources.MapFixIndex = approach_.PreviewMapFixIndex;
    starPicker_.FollowAppliedApproach(approach_.Temporal.Runway);
    // The preview began where the plan's STAR ended when it was made, which may have changed since.
    WorkOutSectionsFrom(Section::ApproachTransition);
    FinishApply();
}

void ApproachPicker::ClearTemporal() {
    approach_.DropTemporalChoice();
    approach_.Final = {};
}

void ApproachPicker::DropWrittenNames() {
    registry_.Set(prop::ApproachSelectedCurrentName, "");
    registry_.Set(prop::ApproachSelectedCurrentType, "");
    registry_.Set(prop::ApproachSelectedCurrentRunwayId, "");
}

void ApproachPicker::ClearApplied() {
    DropApproachLegs(plan_.Sources);
    if (!IsManual()) approach_.Final = {};
}

void ApproachPicker::OnTemporalAirportSet() {
    approach_.DropTemporalChoice();
    starPicker_.ForgetTemporal();
}

void ApproachPicker::ForgetApplied() {
    approach_.DropAppliedChoice(plan_.Sources);
}

void ApproachPicker::ForgetTemporal() {
    if (IsManual()) approach_.DropTemporalChoice();
}
