#pragma once

#include "properties/property_handlers.h"
#include "properties/property_registry.h"
#include "search/scratchpad.h"

// "Scratchpad...".
void RegisterScratchpadProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                                  Scratchpad& pad);
