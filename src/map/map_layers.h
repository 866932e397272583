// The four layers of nearest points, and the drawing parameters that steer each.
#pragma once

#include <array>

#include "drawables/icon.h"
#include "map/style_parameters.h"
#include "navdb/point_queries.h"
#include "properties/catalogue.h"

// The parameters name bitmaps that a gauge has loaded.
struct LayerIcons {
    TextParameter Normal;
    TextParameter Small;
    Icon BuiltIn;
};

// The zooms beyond which a layer loses detail.
struct LayerRanges {
    NumberParameter Skip;
    NumberParameter SkipText;
    NumberParameter SkipIcon;
    NumberParameter SmallIcon;
};

// These count only where the parameter for all layers is zero or empty.
struct LayerText {
    IntegerParameter Color;
    NumberParameter Size;
    TextParameter Family;
};

struct MapLayer {
    PointTable Table;
    IntegerParameter Enabled;
    IntegerParameter Limit;
    LayerRanges Ranges;
    LayerIcons Icons;
    LayerIcons DmeIcons = Icons;
    LayerText Text;
    StyleParameters Style;
};

constexpr size_t kMapLayerCount = 4;

// In the order of painting.
extern const std::array<MapLayer, kMapLayerCount> kMapLayers;
