/*
 * Paints one picture of the map in layers, each over the ones before: a black ground, the nearest
 * points, the debug drawables, the lines of the legs and last the fixes. SetScale has to run
 * before DrawMap, for it stores the scale, extent and centre from which the frame and the window
 * are made. Position, heading, zoom and styles are read from the registry at each paint.
 */
#include "map/gdi_plus_draw.h"

#include "drawables/path_style.h"
#include "flightplan/flight_plan.h"
#include "map/map_styles.h"
#include "properties/debug_properties.h"

namespace {

bool IsMissedApproach(const FlightPlanElement& row) {
    return row.Waypoint && row.Waypoint->CreatedBy == Section::MissedApproach;
}

float Narrow(double value) {
    return static_cast<float>(value);
}

}  // namespace

void GdiPlusDraw::SetScale(DrawSize size, double scaleX, double scaleY) {
    const PropertyRegistry& registry = sources_.Registry;
    const double centreX = registry.Get(param::CenterX);
    const double centreY = registry.Get(param::CenterY);
    // Both ways put the centre on the same pixel. With a scale of 2, a width of 800 and a centre
    // at 100, the first lets the canvas enlarge: extent 400, centre 100. The second draws in
    // pixels: extent 800, centre 200.
    if (registry.Get(param::FixedResolution) == 0) {
        worldScale_ = {Narrow(scaleX), Narrow(scaleY)};
        extent_ = {Narrow(size.Width / scaleX), Narrow(size.Height / scaleY)};
        centre_ = {Narrow(centreX), Narrow(centreY)};
    } else {
        worldScale_ = {1, 1};
        extent_ = {Narrow(size.Width), Narrow(size.Height)};
        centre_ = {Narrow(scaleX * centreX), Narrow(scaleY * centreY)};
    }
}

bool GdiPlusDraw::DrawMap(DeviceContext context, const LayerPoints& points) {
    if (!context) return false;
    // Lives until the return, so that everything below is painted within it.
    const CanvasFrame frame(canvas_, context,
                            {.ScaleX = worldScale_.X,
                             .ScaleY = worldScale_.Y,
                             .Modes = ReadRenderModes(sources_.Registry)});
    // Beyond the edges, where smoothing would otherwise let the last picture show through.
    canvas_.FillRectangle(kBlack, {-1, -1, extent_.Width + 2, extent_.Height + 2});

    const MapView view(canvas_, ReadWindow());
    if (sources_.Registry.Get(param::DisableMapPoints) == 0) DrawNearestPoints(view, points);
    if (sources_.Debug.DebugMode) DrawDebugDrawables(view);
    DrawLegs(view);
    DrawFixes(view);
    return true;
}

MapWindow GdiPlusDraw::ReadWindow() const {
    const PropertyRegistry& registry = sources_.Registry;
    return {.Aircraft = {Narrow(registry.Get(param::AircraftLatitude)),
                         Narrow(registry.Get(param::AircraftLongitude))},
            .HeadingRadians = registry.Get(param::Heading),
            .Zoom = Narrow(registry.Get(param::ZoomInMeters)),
            .Centre = centre_,
            .Extent = extent_};
}

void GdiPlusDraw::DrawNearestPoints(const MapView& view, const LayerPoints& points) const {
    // The index ties two arrays together: points[index] has to hold the points of
    // kMapLayers[index], or they are drawn in the style of another layer.
    for (size_t index = 0; index < kMapLayerCount; ++index) {
        const ImageStyle style = ReadLayerStyle(sources_.Registry, kMapLayers[index]);
        for (const NearestPoint& point : points[index]) {
            point.Image.Draw(view, point.Picture, style);
        }
    }
}

void GdiPlusDraw::DrawDebugDrawables(const MapView& view) const {
    for (const FlightPlanElement& row : sources_.Plan.Rows) {
        for (const DebugDrawable& drawable : row.DebugDrawables) {
            if (const auto* marker = std::get_if<DrawImage>(&drawable)) {
                marker->Draw(view, sources_.Bitmaps.GetIcon(marker->Symbol),
                             {.TextEnabled = false});
            } else {
                // Throws if the variant holds anything else, so a further kind of drawable needs
                // its own branch above.
                std::get<DrawDebugPoint>(drawable).Draw(view, sources_.Bitmaps);
            }
        }
    }
}

// A path holds only its own turn, if any. Most of a leg is the line that joins it to the path
// before.
void GdiPlusDraw::DrawLegs(const MapView& view) const {
    const auto style = [&](RowState row) {
        return PathStyle{.Line = ReadLegPen(sources_.Registry, row),
                         .StepNm = sources_.Registry.Get(param::FlightPlanStepDistanceOnNM),
                         .MarkSteps = sources_.Debug.DebugMode};
    };
    const DrawPath* previous = nullptr;
    for (const FlightPlanElement& row : sources_.Plan.Rows) {
        // A row without a path leaves previous as it was, so the next joining line bridges the
        // gap.
        if (!row.Path) continue;
        const DrawPath& path = *row.Path;
        path.DrawLines(view, style({row.IsActive(), path.MissedApproach}));
        if (previous && !path.Points.empty()) {
            // The joining line counts as missed approach if either of its ends does, but it is
            // active only with the row that it leads to.
            const bool missed = path.MissedApproach || previous->MissedApproach;
            previous->DrawLineToPoint(view, path.Points.front(), style({row.IsActive(), missed}));
        }
        previous = &path;
    }
}

void GdiPlusDraw::DrawFixes(const MapView& view) const {
    const PropertyRegistry& registry = sources_.Registry;
    for (const FlightPlanElement& row : sources_.Plan.Rows) {
        if (!row.Image) continue;
        // Here the section that created the waypoint decides, not the flag on the path. A row
        // without a waypoint never counts as missed approach.
        const RowState state{row.IsActive(), IsMissedApproach(row)};
        const SharedBitmap icon =
            sources_.Bitmaps.FindBitmap(ReadRowIconPath(registry, state), row.Image->Symbol);
        row.Image->Draw(view, icon, ReadRowStyle(registry, state));
    }
}
