/*
 * Projects a point, draws its icon centred there and then its label, each under its own switch in
 * the style.
 */
#include "drawables/draw_image.h"

#include <cmath>

#include "drawables/image_style.h"

void DrawImage::Draw(const MapView& view, const std::shared_ptr<const Bitmap>& icon,
                     const ImageStyle& style) const {
    const std::optional<MapPlace> point = view.Project(Position);
    if (!point || !view.IsNear(*point)) return;

    // Filled in only when an icon is drawn, because DrawLabel moves the text aside by this size.
    CanvasSize size;
    if (icon && style.IconEnabled) {
        size = {static_cast<float>(icon->Width), static_cast<float>(icon->Height)};
        // On whole units, or the icon would be blurred.
        const CanvasPoint corner = MapPlace{std::floor(point->X - size.Width / 2 + 0.5),
                                            std::floor(point->Y - size.Height / 2 + 0.5)}
                                       .Narrow();
        view.Target().DrawBitmap(icon, {corner.X, corner.Y, size.Width, size.Height});
    }
    // The label starts from the unrounded point, not from the icon's rounded corner.
    if (style.TextEnabled) DrawLabel(view, Name, *point, size, style.Label);
}
