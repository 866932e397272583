#pragma once

#include <optional>

#include "geo/projection.h"
#include "platform/canvas.h"

// A place in the canvas's world units. Unlike a CanvasPoint, it may be far off the map.
struct MapPlace {
    double X = 0;
    double Y = 0;

    CanvasPoint Narrow() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
};

// What part of the world one paint shows, and where.
struct MapWindow {
    PointLatLon Aircraft;
    double HeadingRadians = 0;  // the direction that is up
    double Zoom = 0;
    CanvasPoint Centre;  // where the aircraft is drawn
    CanvasSize Extent;
};

// What the drawables draw through. It keeps from the canvas whatever lies far outside the window,
// because GDI+ is slow to reject large coordinates, or fails on them.
class MapView {
public:
    MapView(Canvas& canvas, const MapWindow& window);

    Canvas& Target() const { return canvas_; }

    std::optional<MapPlace> Project(PointLatLon position) const;

    // Whether the two lie at opposite edges of the projection, though the way between them is
    // short.
    bool IsCutBetween(PointLatLon from, PointLatLon to) const;

    // Whether something drawn at that place could reach into the window.
    bool IsNear(MapPlace place) const;

    // Between whole units.
    void DrawLine(const Pen& pen, MapPlace from, MapPlace to) const;

private:
    Canvas& canvas_;
    MapWindow window_;
    FixedPointPosition reference_;
};
