/*
 * Connects two properties to the maps: one requests a new nearest-point query and is then set back
 * to 0, the other loads a bitmap file into the cache under its path.
 */
#include "map/map_properties.h"

// The handlers keep references to the registry, refresh and bitmaps, which must outlive them.
void RegisterMapProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                           MapRefresh& refresh, BitmapCache& bitmaps) {
    handlers.OnTrigger(prop::ForceUpdateMapPoints, [&registry, &refresh] {
        refresh.Request();
        registry.Set(prop::ForceUpdateMapPoints, 0);
    });
    handlers.OnSet(prop::LoadBmpFromPath, [&bitmaps](const std::string& path) {
        bitmaps.StoreBitmap(path, LoadBitmapFromFile(path));
    });
}
