#pragma once

#include "flightplan/flight_plan_manager.h"
#include "properties/property_handlers.h"
#include "search/named_slots.h"

// The plan as a whole: its figures and switches, going direct, and inserting and deleting rows.
void RegisterPlanProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                            FlightPlanManager& manager, const NamedSlots& slots);
