#pragma once

#include "properties/property_handlers.h"
#include "properties/property_registry.h"

class FlightPlanManager;

// Reading the plan's route pieces and their segments by index, and "RouteClearFromIndex".
void RegisterRouteProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                             FlightPlanManager& manager);
