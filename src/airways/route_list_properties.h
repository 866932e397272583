#pragma once

#include "airways/route_editor.h"
#include "airways/route_lists.h"

// "RouteList..." and "RouteGetList...": picking a route piece from lists. The gauge's editor
// commits it.
void RegisterRouteListProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                                 SqliteDatabase& database, RouteLists& lists, RouteEditor& editor);
