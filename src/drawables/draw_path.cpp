/*
 * Draws a leg's track by cutting each segment into steps along its great circle and joining the
 * projected points with straight lines. A piece is left out when either end has no place on the
 * map or the projection's edge cuts it.
 */
#include "drawables/draw_path.h"

#include <cmath>

#include "drawables/map_view.h"
#include "drawables/path_style.h"
#include "geo/geodesy.h"

namespace {

constexpr double kMinStepNm = 1;  // bounds the work, as the step comes from a gauge
constexpr float kStepMarkRadius = 5;

void MarkStep(const MapView& view, const Pen& pen, MapPlace place) {
    if (!view.IsNear(place)) return;
    const CanvasPoint centre = MapPlace{std::trunc(place.X), std::trunc(place.Y)}.Narrow();
    view.Target().DrawEllipse(pen, {centre.X - kStepMarkRadius, centre.Y - kStepMarkRadius,
                                    2 * kStepMarkRadius, 2 * kStepMarkRadius});
}

void DrawSegment(const MapView& view, PointLatLon from, PointLatLon to, const PathStyle& style) {
    const double length = CentralAngle(from, to);
    // Lengths here are angles in radians, so the step in nautical miles is divided by the earth's
    // radius. A NaN fails the comparison and gets the minimum too.
    const double step = (style.StepNm >= kMinStepNm ? style.StepNm : kMinStepNm) / kEarthRadiusNm;
    const bool stepped = length > step;

    PointLatLon last = from;
    std::optional<MapPlace> previous = view.Project(from);
    const auto drawTo = [&](PointLatLon position) {
        const std::optional<MapPlace> next = view.Project(position);
        // After a gap the line resumes with the next pair of points that both project.
        if (previous && next && !view.IsCutBetween(last, position))
            view.DrawLine(style.Line, *previous, *next);
        if (next && stepped && style.MarkSteps) MarkStep(view, style.Line, *next);
        last = position;
        previous = next;
    };
    // What is left over goes into the last step, which is up to twice as long.
    for (double along = 0; stepped && length - along >= step; along += step) {
        drawTo(PointLatLon::Interpolate(along / length, from, to));
    }
    drawTo(to);
}

}  // namespace

void DrawPath::DrawLines(const MapView& view, const PathStyle& style) const {
    for (size_t index = 1; index < Points.size(); ++index) {
        DrawSegment(view, Points[index - 1], Points[index], style);
    }
}

void DrawPath::DrawLineToPoint(const MapView& view, PointLatLon point,
                               const PathStyle& style) const {
    if (!Points.empty()) DrawSegment(view, Points.back(), point, style);
}
