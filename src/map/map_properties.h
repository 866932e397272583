#pragma once

#include "drawables/bitmap_cache.h"
#include "map/map_refresh.h"
#include "properties/property_handlers.h"
#include "properties/property_registry.h"

// "ForceUpdateMapPoints" and "LoadBmpFromPath".
void RegisterMapProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                           MapRefresh& refresh, BitmapCache& bitmaps);
