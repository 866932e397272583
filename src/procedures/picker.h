#pragma once

#include <functional>
#include <initializer_list>

#include "flightplan/flight_plan_manager.h"
#include "legs/procedure_legs.h"
#include "procedures/selection_state.h"
#include "properties/property_handlers.h"
#include "search/named_slots.h"

// The parts of the module that procedure selection works with.
struct SelectionContext {
    PropertyRegistry& Registry;
    Diagnostics& Reports;
    SqliteDatabase& Database;
    const NamedSlots& Slots;
    FlightPlanManager& Plan;
    SelectionState& Selection;
};

// What tells the SID, STAR and approach families apart where they work alike.
struct PickerFamily {
    Section PlanSection;
    // The first of the plan's sections that begin where the family's own ends, and are worked out
    // again after each change of it.
    Section LaterSections;
    Airport PlanSources::*PlanAirport;
    NumberProperty ManualMode;

    TextProperty SetAirport;
    TextProperty GetAirport;
    NumberProperty ClearAirport;

    TextProperty ListNames;
    TextProperty SelectedName;
    NumberProperty ApplyChanges;
    NumberProperty ClearTemporal;
    NumberProperty ClearApplied;

    TextProperty AppliedTransition;
    TextProperty AppliedRunway;
    TextProperty TemporalName;
    TextProperty TemporalTransition;
    TextProperty TemporalRunway;
};

// One gauge's properties for choosing a SID, a STAR or an approach.
//
// Four verbs take something away, and each has one meaning in this folder:
//   Clear     carries out a gauge's "...Clear..." command.
//   Forget    gives up the choice for an airport that is replaced or removed; rebuilds nothing.
//   Withdraw  takes legs out of the preview in manual mode, else out of the plan, and rebuilds it.
//   Drop      only empties what it names, as a step of the others or of a choice.
class Picker : PropertyFamily {
public:
    // Read anew for every write.
    bool IsManual() const { return registry_.Get(family_.ManualMode) > 0; }

    // Forgets what was chosen for an airport that has left the plan. Nothing is rebuilt.
    virtual void ForgetApplied() = 0;

    // The same for the temporal choice, in manual mode only.
    virtual void ForgetTemporal() = 0;

    // Both, and also the selected name as it was written, in either mode.
    void ForgetAirport();

    void ClearTemporalAirport() { state_.TemporalAirport = {}; }

protected:
    Picker(PropertyHandlers& handlers, const SelectionContext& context, const PickerFamily& family,
           PickerState& state);
    ~Picker() = default;

    // The family's commands. ListNames runs only when there is an airport, and Apply only in
    // manual mode.
    virtual void ListNames() = 0;
    virtual void ChooseByName(const std::string& name) = 0;
    virtual void Apply() = 0;
    virtual void ClearTemporal() = 0;
    virtual void ClearApplied() = 0;
    virtual void OnTemporalAirportSet() {}

    // A gauge reads the applied names from these properties, but what was written is kept too.
    virtual void DropWrittenNames() { registry_.Set(family_.SelectedName, ""); }

    // Any text written to the trigger fills the list, given an airport, and is then wiped.
    void RegisterListTrigger(PropertyHandlers& handlers, TextProperty trigger,
                             std::function<void()> fill);

    bool HasAirport() const;

    // The temporal airport in manual mode when there is one, else the plan's.
    const Airport& SelectionAirport() const;

    // Makes the temporal airport the plan's. False when there is none, or it is the same.
    bool AdoptTemporalAirport();

    // Those that a choice changes in the present mode.
    ProcedureNames& Names() { return IsManual() ? state_.Temporal : state_.Applied; }

    LegList ComputeLegs(ProcedureType type, std::initializer_list<int32_t> procedureIds,
                        const Airport& airport, const SectionStart& start) const;

    // The legs of a choice go into the preview or into the plan, as the mode has it.
    void OfferLegs(LegList legs, LegPreview& preview, LegList& applied);
    void WithdrawLegs(LegPreview& preview, LegList& applied);

    // Rebuilds the plan with the previewed legs that have just been put into it.
    void FinishApply();

    // The later sections are worked out again first, from where this one now ends.
    void UpdateSection();
    void UpdateWholePlan();

    // The same, from that section on, whatever the family.
    void WorkOutSectionsFrom(Section first);
    TextProperty SelectedNameProperty() const { return family_.SelectedName; }

    PropertyRegistry& registry_;
    SqliteDatabase& database_;
    FlightPlanManager& plan_;

private:
    void RegisterAirport(PropertyHandlers& handlers, const NamedSlots& slots);
    void RegisterNames(PropertyHandlers& handlers);
    void RegisterCommands(PropertyHandlers& handlers);

    bool HasTemporalAirport() const { return !state_.TemporalAirport.Identifier.empty(); }
    Airport& PlanAirport() const { return plan_.Sources.*family_.PlanAirport; }

    Diagnostics& diagnostics_;
    SelectionState& selection_;
    const PickerFamily& family_;
    PickerState& state_;
};
