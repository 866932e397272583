/*
 * Places a map label beside its icon or centred on its point, and draws it either plain, with an
 * optional box, or outlined over a box. The anchor is shared by box and text, so both follow the
 * same alignment.
 */
#include "drawables/label.h"

namespace {

constexpr size_t kMaxNameLength = 32;

// Large enough that no label wraps.
constexpr CanvasSize kLayout{.Width = 2048, .Height = 256};

// Centring moves the corner back by half the size: the 2048 by 256 layout anchored at (500, 300)
// starts at (-524, 172). Otherwise the anchor is the corner itself.
CanvasRect Place(CanvasSize size, CanvasPoint anchor, TextAlignment alignment) {
    const float share = alignment == TextAlignment::Centre ? 0.5F : 0;
    return {anchor.X - share * size.Width, anchor.Y - share * size.Height, size.Width, size.Height};
}

// The growth spreads to both sides of a centred text, but only right and down from a top-left one.
void DrawBox(Canvas& canvas, CanvasSize text, float growth, CanvasPoint anchor,
             const LabelStyle& style) {
    if (text.Width <= 0 || text.Height <= 0) return;
    const CanvasRect box =
        Place({text.Width + growth, text.Height + growth}, anchor, style.Alignment);
    canvas.FillRectangle(style.BoxColour, box);
    canvas.DrawRectangle({.Ink = style.BoxLineColour}, box);
}

}  // namespace

std::string LabelText(std::string_view name) {
    if (name.size() <= kMaxNameLength) return std::string(name);
    // The prefix takes 14 of the 32 characters, so the first 18 of the name remain.
    return std::string("Buffer error: ").append(name).substr(0, kMaxNameLength);
}

void DrawLabel(const MapView& view, std::string_view name, MapPlace point, CanvasSize icon,
               const LabelStyle& style) {
    MapPlace place{point.X + style.Offset.X, point.Y + style.Offset.Y};
    // Starts the text one unit right of the icon and level with its top.
    if (style.Alignment == TextAlignment::TopLeft) {
        place.X += icon.Width / 2 + 1;
        place.Y -= icon.Height / 2;
    }
    if (name.empty() || !view.IsNear(place)) return;

    Canvas& canvas = view.Target();
    const CanvasPoint anchor = place.Narrow();
    const std::string text = LabelText(name);
    const TextBlock block{.Text = text,
                          .Face = style.Face,
                          .Layout = Place(kLayout, anchor, style.Alignment),
                          .Alignment = style.Alignment};
    if (style.Border.Width > 0) {
        // ShapeOutline must come first: it measures the text for the box and prepares the outline
        // that DrawOutline paints. The box goes down before the text, or it would cover it.
        DrawBox(canvas, canvas.ShapeOutline(block), style.Border.Width + 2, anchor, style);
        canvas.DrawOutline(style.Border, style.Ink);
    } else {
        if (style.HasBox) DrawBox(canvas, canvas.MeasureString(text, style.Face), 0, anchor, style);
        canvas.DrawString(style.Ink, block);
    }
}
