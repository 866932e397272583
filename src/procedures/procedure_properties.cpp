/*
 * Builds the pickers for one gauge and handles the writes that replace an airport of the plan.
 * Such a write first makes the pickers that depend on the airport forget their choices, then
 * changes the airport, and rebuilds the plan last, because forgetting rebuilds nothing itself.
 */
#include "procedures/procedure_properties.h"

#include "procedures/preview_properties.h"

// Members are built in the order of their declaration, so star_ must stay declared before
// approach_, which is handed it.
ProcedureProperties::ProcedureProperties(PropertyHandlers& handlers,
                                         const SelectionContext& context)
    : context_(context),
      sid_(handlers, context),
      star_(handlers, context),
      approach_(handlers, context, star_),
      suggestions_(handlers, context.Registry, context.Database) {
    RegisterPreviewProperties(handlers, context.Registry, context.Selection);
    handlers.OnSet(prop::FlightPlanSetStartFromAirport,
                   [this](const std::string& slot) { SetDeparture(slot); });
    handlers.OnSet(prop::FlightPlanSetEndFromAirport,
                   [this](const std::string& slot) { SetDestination(slot); });
}

void ProcedureProperties::SetDeparture(const std::string& slot) {
    sid_.ForgetAirport();
    SetPlanAirport(context_.Plan.Sources.Departure, Section::Departure, slot);
}

void ProcedureProperties::SetDestination(const std::string& slot) {
    // The STAR and the approach both belong to the destination, so neither choice may outlive it.
    star_.ForgetAirport();
    approach_.ForgetAirport();
    SetPlanAirport(context_.Plan.Sources.Destination, Section::Destination, slot);
}

// The name of no slot takes the airport out of the plan.
void ProcedureProperties::SetPlanAirport(Airport& airport, Section section,
                                         const std::string& slot) {
    if (const Airport* found = context_.Slots.AirportHelper.Find(slot)) {
        airport = *found;
        context_.Plan.UpdateFlightPlan(section);
    } else {
        airport = {};
        context_.Plan.UpdateWholePlan();
    }
}

// Unlike a new airport, this leaves the names that gauges have written.
void ProcedureProperties::ClearPlan() {
    // The element type is spelled out because three different pointer types would not deduce a
    // common one.
    for (Picker* picker : std::initializer_list<Picker*>{&sid_, &star_, &approach_}) {
        picker->ForgetApplied();
        picker->ForgetTemporal();
        picker->ClearTemporalAirport();
    }
    context_.Plan.Clear();
}
