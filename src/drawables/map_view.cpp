/*
 * Turns positions into places on the canvas and keeps far-off drawing away from it. Project gives
 * the place, IsNear tells whether a symbol there matters, and DrawLine shortens a line to the part
 * near the window. Places stay in double until they are known to be near, and only then are
 * narrowed to float.
 */
#include "drawables/map_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// As much as the widest label.
constexpr double kMargin = 2048;

// A stretch of a line, in fractions of its length.
struct Stretch {
    // Nothing is left of the line once Begin is greater than End.
    double Begin = 0;
    double End = 1;

    // Keeps what lies within the margin of 0..extent along one axis.
    void Clip(double start, double change, double extent) {
        // A line that does not move along this axis is wholly inside or outside, and dividing by
        // its change would fail. An End of -1 lies below any Begin.
        if (change == 0) {
            if (start < -kMargin || start > extent + kMargin) End = -1;
            return;
        }
        const double low = (-kMargin - start) / change;
        const double high = (extent + kMargin - start) / change;
        // Low and high swap when the line runs backwards. From -4048 with a change of 8000 and an
        // extent of 1000, they are 0.25 and 0.887, and that stretch is kept.
        Begin = std::max(Begin, std::min(low, high));
        End = std::min(End, std::max(low, high));
    }
};

}  // namespace

MapView::MapView(Canvas& canvas, const MapWindow& window)
    : canvas_(canvas),
      window_(window),
      reference_(FixedPointPosition::FromDegrees(window.Aircraft)) {}

std::optional<MapPlace> MapView::Project(PointLatLon position) const {
    if (!position.IsFinite() || !window_.Aircraft.IsFinite()) return std::nullopt;
    const PixelOffset offset = LatLonToPixel(reference_, FixedPointPosition::FromDegrees(position),
                                             window_.HeadingRadians, window_.Zoom, 1, 1);
    // INT32_MIN in either offset means that the projection has no place for the position.
    if (offset.X == INT32_MIN || offset.Y == INT32_MIN) return std::nullopt;

    const MapPlace place{offset.X + double{window_.Centre.X}, offset.Y + double{window_.Centre.Y}};
    // The sum is not finite if either part is not, so one test covers both.
    if (!std::isfinite(place.X + place.Y)) return std::nullopt;
    return place;
}

// Does not check for finite positions; DrawSegment asks only after both ends have projected.
bool MapView::IsCutBetween(PointLatLon from, PointLatLon to) const {
    return CrossesFarMeridian(reference_, FixedPointPosition::FromDegrees(from),
                              FixedPointPosition::FromDegrees(to));
}

bool MapView::IsNear(MapPlace place) const {
    return place.X >= -kMargin && place.X <= window_.Extent.Width + kMargin &&
           place.Y >= -kMargin && place.Y <= window_.Extent.Height + kMargin;
}

void MapView::DrawLine(const Pen& pen, MapPlace from, MapPlace to) const {
    // Clipping works on the truncated ends. Testing the ends with IsNear instead would lose a line
    // that crosses the window with both ends far away.
    const MapPlace start{std::trunc(from.X), std::trunc(from.Y)};
    const MapPlace change{std::trunc(to.X) - start.X, std::trunc(to.Y) - start.Y};
    Stretch visible;
    visible.Clip(start.X, change.X, window_.Extent.Width);
    visible.Clip(start.Y, change.Y, window_.Extent.Height);
    if (visible.Begin > visible.End) return;

    const auto at = [&](double fraction) {
        return MapPlace{start.X + fraction * change.X, start.Y + fraction * change.Y}.Narrow();
    };
    canvas_.DrawLine(pen, at(visible.Begin), at(visible.End));
}
