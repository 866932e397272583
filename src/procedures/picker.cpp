/*
 * Holds what the procedure pickers share: handlers for a family of properties, the choice of
 * airport, and the way from computed legs to the flight plan. In manual mode a choice goes into a
 * preview and waits for Apply; otherwise it goes straight into the plan's sources. Either way,
 * later sections are worked out again before the plan is updated.
 */
#include "procedures/picker.h"

#include <utility>

#include "procedures/later_sections.h"

Picker::Picker(PropertyHandlers& handlers, const SelectionContext& context,
               const PickerFamily& family, PickerState& state)
    : registry_(context.Registry),
      database_(context.Database),
      plan_(context.Plan),
      diagnostics_(context.Reports),
      selection_(context.Selection),
      family_(family),
      state_(state) {
    RegisterAirport(handlers, context.Slots);
    RegisterNames(handlers);
    RegisterCommands(handlers);
}

void Picker::RegisterAirport(PropertyHandlers& handlers, const NamedSlots& slots) {
    // The handler keeps references to this picker and to the slots, so both must outlive it. An
    // unknown slot, or a write outside manual mode, leaves the earlier choice alone.
    handlers.OnSet(family_.SetAirport, [this, &slots](const std::string& slot) {
        const Airport* airport = slots.AirportHelper.Find(slot);
        if (!airport || !IsManual()) return;
        state_.TemporalAirport = *airport;
        OnTemporalAirportSet();
    });
    handlers.OnGet(family_.GetAirport, [this] {
        return (HasTemporalAirport() ? state_.TemporalAirport : PlanAirport()).Identifier;
    });
    handlers.OnTrigger(family_.ClearAirport, [this] { ClearTemporalAirport(); });
}

void Picker::RegisterNames(PropertyHandlers& handlers) {
    handlers.OnGet(family_.SelectedName, [this] { return state_.Applied.Name; });
    handlers.OnGet(family_.AppliedTransition, [this] { return state_.Applied.Transition; });
    handlers.OnGet(family_.AppliedRunway, [this] { return state_.Applied.Runway; });
    handlers.OnGet(family_.TemporalName, [this] { return state_.Temporal.Name; });
    handlers.OnGet(family_.TemporalTransition, [this] { return state_.Temporal.Transition; });
    handlers.OnGet(family_.TemporalRunway, [this] { return state_.Temporal.Runway; });
}

void Picker::RegisterCommands(PropertyHandlers& handlers) {
    RegisterListTrigger(handlers, family_.ListNames, [this] { ListNames(); });
    // Writing this property makes a choice, while reading it gives the applied name, which in
    // manual mode changes only on Apply.
    handlers.OnSet(family_.SelectedName, [this](const std::string& name) { ChooseByName(name); });
    handlers.OnTrigger(family_.ApplyChanges, [this] {
        if (IsManual()) Apply();
    });
    handlers.OnTrigger(family_.ClearTemporal, [this] {
        ClearTemporal();
        DropWrittenNames();
    });
    handlers.OnTrigger(family_.ClearApplied, [this] {
        ClearApplied();
        state_.Applied = {};
        UpdateWholePlan();
    });
}

void Picker::RegisterListTrigger(PropertyHandlers& handlers, TextProperty trigger,
                                 std::function<void()> fill) {
    handlers.OnSet(trigger, [this, trigger, fill = std::move(fill)](const std::string&) {
        // The written text is only a signal: it is blanked even when there is no airport to list
        // for.
        registry_.Set(trigger, "");
        if (HasAirport()) fill();
    });
}

void Picker::ForgetAirport() {
    ForgetApplied();
    ForgetTemporal();
    DropWrittenNames();
}

bool Picker::HasAirport() const {
    return HasTemporalAirport() || !PlanAirport().Identifier.empty();
}

// Outside manual mode a temporal airport that is still set is ignored, and the plan's is used.
const Airport& Picker::SelectionAirport() const {
    return IsManual() && HasTemporalAirport() ? state_.TemporalAirport : PlanAirport();
}

// True only when the plan's airport has changed, which tells the caller to forget choices made for
// the old one. With KJFK in the plan and KBOS chosen, KBOS moves into the plan; with KJFK chosen
// again, nothing happens.
bool Picker::AdoptTemporalAirport() {
    if (SelectionAirport().Identifier == PlanAirport().Identifier) return false;
    PlanAirport() = state_.TemporalAirport;
    return true;
}

LegList Picker::ComputeLegs(ProcedureType type, std::initializer_list<int32_t> procedureIds,
                            const Airport& airport, const SectionStart& start) const {
    return ComputeProcedureLegs(SelectLegs(database_, type, procedureIds), airport, start,
                                database_, registry_, diagnostics_);
}

// Only the preview loses repeated legs here; legs that go straight into the plan keep theirs.
void Picker::OfferLegs(LegList legs, LegPreview& preview, LegList& applied) {
    if (IsManual()) {
        preview = MakePreview(std::move(legs));
    } else {
        applied = std::move(legs);
        UpdateSection();
    }
}

void Picker::WithdrawLegs(LegPreview& preview, LegList& applied) {
    if (IsManual()) {
        preview = {};
    } else {
        applied.clear();
        UpdateWholePlan();
    }
}

// To be called once the new legs are in the plan's sources. The temporal choice is copied and so
// remains after it is applied.
void Picker::FinishApply() {
    UpdateSection();
    state_.Applied = state_.Temporal;
}

void Picker::UpdateSection() {
    // The sections after this one start from its end, so their legs must be renewed before the
    // plan is updated.
    WorkOutSectionsFrom(family_.LaterSections);
    plan_.UpdateFlightPlan(family_.PlanSection);
}

void Picker::UpdateWholePlan() {
    WorkOutSectionsFrom(family_.LaterSections);
    plan_.UpdateWholePlan();
}

// The records are copied from the legs already held, so no procedure has to be selected again. The
// lambda matches LegRecomputer, and the leading :: below reaches the free function that this
// member's name hides.
void Picker::WorkOutSectionsFrom(Section first) {
    const auto recompute = [this](const LegList& legs, const SectionStart& start) {
        std::vector<LegRecord> records;
        for (const auto& leg : legs) {
            records.push_back(*leg);
        }
        // The sections that can be recomputed all belong to the destination, whichever airport
        // this picker serves.
        return ComputeProcedureLegs(records, plan_.Sources.Destination, start, database_, registry_,
                                    diagnostics_);
    };
    ::WorkOutSectionsFrom(first, plan_.Sources, selection_, recompute);
}
