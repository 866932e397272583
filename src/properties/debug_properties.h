#pragma once

#include "properties/diagnostics.h"
#include "properties/property_handlers.h"

// Unlike the properties that set them, these switches stay as they are when an aircraft is loaded.
struct DebugSwitches {
    bool DebugMode = false;      // construction points on the map
    bool LogFlightPlan = false;  // route_log.csv
};

// "DebugMode", "DebugLogFlightPlan" and "ShowMessageBox".
void RegisterDebugProperties(PropertyHandlers& handlers, DebugSwitches& switches,
                             Diagnostics& diagnostics);
