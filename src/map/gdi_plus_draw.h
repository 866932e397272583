#pragma once

#include "drawables/map_view.h"
#include "host/unconfirmed_layouts.h"
#include "map/map_sources.h"
#include "map/nearest_points.h"

// Paints a map: the nearest points, then the flight plan's debug drawables, legs and fixes.
// It never calls GDI+ itself but paints through the canvas, which is GDI+ only on Windows.
class GdiPlusDraw {
public:
    GdiPlusDraw(const MapSources& sources, Canvas& canvas) : sources_(sources), canvas_(canvas) {}

    // The size is in pixels, and the scales are the host's.
    void SetScale(DrawSize size, double scaleX, double scaleY);

    // False without a device context.
    bool DrawMap(DeviceContext context, const LayerPoints& points);

private:
    MapWindow ReadWindow() const;
    void DrawNearestPoints(const MapView& view, const LayerPoints& points) const;
    void DrawDebugDrawables(const MapView& view) const;
    void DrawLegs(const MapView& view) const;
    void DrawFixes(const MapView& view) const;

    MapSources sources_;
    Canvas& canvas_;
    CanvasPoint worldScale_;
    CanvasSize extent_;
    CanvasPoint centre_;
};
