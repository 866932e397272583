#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "drawables/bitmap_cache.h"
#include "drawables/draw_image.h"
#include "map/map_layers.h"
#include "properties/property_registry.h"

// The zoom at the time of the query has decided whether it has a name, and which icon if any.
struct NearestPoint {
    DrawImage Image;
    SharedBitmap Picture;
};

// For each of kMapLayers, nearest first.
using LayerPoints = std::array<std::vector<NearestPoint>, kMapLayerCount>;

// The airports, navaids and waypoints around the aircraft, as of the last query.
class NearestPoints {
public:
    const LayerPoints& Layers() const { return layers_; }

    // Whether a layer has been switched, or the aircraft has moved far, since the last query.
    bool IsOutdated(const PropertyRegistry& registry) const;

    void QueryNearestPoints(const PropertyRegistry& registry, SqliteDatabase& database,
                            const BitmapCache& bitmaps);

private:
    LayerPoints layers_;
    std::bitset<kMapLayerCount> enabled_;
    PointLatLon centre_;
};
