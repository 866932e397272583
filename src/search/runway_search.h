#pragma once

#include <vector>

#include "navdb/point_queries.h"
#include "properties/property_handlers.h"
#include "properties/property_registry.h"

// "SearchRunway...". The runways found go into `result`, which every gauge shares.
void RegisterRunwaySearchProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                                    SqliteDatabase& database, std::vector<RunwayRecord>& result);
