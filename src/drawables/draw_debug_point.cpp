/*
 * Draws one frame of a pulsing target, centred on the projected position, and writes its name to
 * the right of it.
 */
#include "drawables/draw_debug_point.h"

#include <cmath>

#include "drawables/bitmap_cache.h"
#include "drawables/label.h"

namespace {

// The frames run up and then down again, so a full pulse takes ten draws.
constexpr Icon kPulse[] = {
    Icon::DebugFrame1, Icon::DebugFrame2, Icon::DebugFrame3, Icon::DebugFrame4, Icon::DebugFrame5,
    Icon::DebugFrame5, Icon::DebugFrame4, Icon::DebugFrame3, Icon::DebugFrame2, Icon::DebugFrame1};

constexpr Colour kLabelColour = 0xFFE64500;
constexpr Font kLabelFont{.Family = "Arial", .Size = 8};

}  // namespace

void DrawDebugPoint::Draw(const MapView& view, const BitmapCache& bitmaps) const {
    const SharedBitmap frame = bitmaps.GetIcon(kPulse[Phase]);
    // Moved on before the early return, so the pulse also advances while the point is off the map.
    Phase = (Phase + 1) % std::size(kPulse);
    const std::optional<MapPlace> place = view.Project(Position);
    if (!frame || !place || !view.IsNear(*place)) return;

    const CanvasPoint point = place->Narrow();
    const auto size = static_cast<float>(frame->Width);  // the frames are square
    const float left = point.X - size / 2;
    const float top = point.Y - size / 2;
    // Rounds the corner to whole units: a frame 15 wide at X 100 has its left edge at 92.5, which
    // becomes 93.
    view.Target().DrawBitmap(frame,
                             {std::floor(left + 0.5F), std::floor(top + 0.5F), size + 1, size + 1});
    if (Name.empty()) return;
    view.Target().DrawString(kLabelColour, {.Text = LabelText(Name),
                                            .Face = kLabelFont,
                                            .Layout = {.X = left + size + 1.5F, .Y = top}});
}
