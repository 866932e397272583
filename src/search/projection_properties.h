#pragma once

#include "properties/property_handlers.h"
#include "properties/property_registry.h"

// "LatLonToPixel...": the map's projection, for gauges that lay symbols of their own over the map.
void RegisterProjectionProperties(PropertyHandlers& handlers, PropertyRegistry& registry);
