#pragma once

#include "flightplan/flight_plan_manager.h"
#include "properties/property_handlers.h"

// The fields of the row that "FlightPlanIndex" names. A row without the field reads as 0 or empty
// and ignores a write. A write changes that row alone, and lasts until the next rebuild.
void RegisterRowProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                           FlightPlanManager& manager, Fs9GpsLink& gps);
