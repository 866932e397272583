#pragma once

#include "flightplan/flight_plan_manager.h"
#include "properties/property_handlers.h"

// "AircraftPoint...": a point, usually the present position, with which a gauge starts the plan.
// Writing any of its fields creates it.
void RegisterAircraftPointProperties(PropertyHandlers& handlers, FlightPlanManager& manager);
