/*
 * Finds the points around the aircraft for each enabled layer and keeps them until they are
 * outdated. QueryNearestPoints records the position and the enabled layers it worked with, and
 * IsOutdated compares those with the registry's current values. The zoom decides during the query
 * which names and icons a point gets, so the stored points can be drawn without deciding that
 * again.
 */
#include "map/nearest_points.h"

#include <cmath>
#include <utility>

namespace {

PointLatLon AircraftPosition(const PropertyRegistry& registry) {
    return {registry.Get(param::AircraftLatitude), registry.Get(param::AircraftLongitude)};
}

// Whatever its name says, the zoom is in nautical miles.
double RangeInDegrees(const PropertyRegistry& registry) {
    // A minute of latitude is about one nautical mile, so 60 make a degree: a zoom of 30 gives 0.5
    // degrees.
    return registry.Get(param::ZoomInMeters) / 60;
}

std::bitset<kMapLayerCount> EnabledLayers(const PropertyRegistry& registry) {
    std::bitset<kMapLayerCount> enabled;
    for (size_t index = 0; index < kMapLayerCount; ++index) {
        enabled[index] = registry.Get(kMapLayers[index].Enabled) > 0;
    }
    return enabled;
}

// The limit itself counts as within: a range of 20 still shows the detail at zoom 20, but not at
// 21.
bool IsWithin(const PropertyRegistry& registry, NumberParameter range) {
    return registry.Get(range) >= registry.Get(param::ZoomInMeters);
}

// A null picture means that the point is drawn without an icon. Beyond the SmallIcon range the
// built-in choice is the dot shared by all layers, whatever the layer's BuiltIn says.
SharedBitmap ChooseIcon(const PropertyRegistry& registry, const BitmapCache& bitmaps,
                        const LayerRanges& ranges, const LayerIcons& icons) {
    if (!IsWithin(registry, ranges.SkipIcon)) return nullptr;
    return IsWithin(registry, ranges.SmallIcon)
               ? bitmaps.FindBitmap(registry.Get(icons.Normal), icons.BuiltIn)
               : bitmaps.FindBitmap(registry.Get(icons.Small), Icon::SmallDot);
}

std::vector<NearestPoint> QueryLayer(const MapLayer& layer, const PropertyRegistry& registry,
                                     SqliteDatabase& database, const BitmapCache& bitmaps) {
    // Beyond this range the database is not asked at all.
    if (!IsWithin(registry, layer.Ranges.Skip)) return {};
    const bool named = IsWithin(registry, layer.Ranges.SkipText);
    const SharedBitmap plain = ChooseIcon(registry, bitmaps, layer.Ranges, layer.Icons);
    // Both pictures are looked up once per layer and then shared by its points.
    const SharedBitmap withDme = ChooseIcon(registry, bitmaps, layer.Ranges, layer.DmeIcons);

    // Twice the range, so that the map stays filled until the next query.
    const NearestQuery query{.Centre = AircraftPosition(registry),
                             .HalfSide = 2 * RangeInDegrees(registry),
                             .Limit = registry.Get(layer.Limit)};
    std::vector<NearestPoint> points;
    for (MapPoint& found : FindNearestMapPoints(database, layer.Table, query)) {
        points.push_back({.Image = {.Name = named ? std::move(found.Identifier) : "",
                                    .Position = found.Position},
                          .Picture = found.HasDme ? withDme : plain});
    }
    return points;
}

}  // namespace

// A switched layer counts at once, even if the position is unknown. Otherwise an unusable position
// never causes a query, while the first usable one after an unusable centre does.
bool NearestPoints::IsOutdated(const PropertyRegistry& registry) const {
    if (EnabledLayers(registry) != enabled_) return true;
    const PointLatLon aircraft = AircraftPosition(registry);
    if (aircraft == centre_ || !aircraft.IsFinite()) return false;
    // The query reaches twice the range to each side. At zoom 30 that is 1 degree, and a new query
    // falls due after more than 0.5, so about 0.5 degrees are still covered ahead of the aircraft
    // at that moment.
    return !centre_.IsFinite() ||
           std::hypot(aircraft.latitude - centre_.latitude,
                      aircraft.longitude - centre_.longitude) > RangeInDegrees(registry);
}

void NearestPoints::QueryNearestPoints(const PropertyRegistry& registry, SqliteDatabase& database,
                                       const BitmapCache& bitmaps) {
    // Cleared first, so that layers skipped below hold no points from an earlier query.
    layers_ = {};
    centre_ = AircraftPosition(registry);
    // A map without area needs no points. As enabled_ is not yet updated, a layer switched on
    // since the last full query keeps IsOutdated true until the map has a size.
    if (registry.Get(param::SizeW) == 0 || registry.Get(param::SizeH) == 0) return;

    enabled_ = EnabledLayers(registry);
    for (size_t index = 0; index < kMapLayerCount; ++index) {
        if (!enabled_[index]) continue;
        layers_[index] = QueryLayer(kMapLayers[index], registry, database, bitmaps);
    }
}
