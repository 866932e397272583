// The look that the drawing parameters ask for. A style refers to the registry's texts, so it lasts
// until the parameters are next fetched.
#pragma once

#include "drawables/image_style.h"
#include "map/map_layers.h"
#include "properties/property_registry.h"

// How a row of the flight plan, or the leg that leads to it, is told from the others.
struct RowState {
    bool Active = false;
    bool MissedApproach = false;
};

RenderModes ReadRenderModes(const PropertyRegistry& registry);
ImageStyle ReadLayerStyle(const PropertyRegistry& registry, const MapLayer& layer);

ImageStyle ReadRowStyle(const PropertyRegistry& registry, RowState row);
const std::string& ReadRowIconPath(const PropertyRegistry& registry, RowState row);
Pen ReadLegPen(const PropertyRegistry& registry, RowState row);
