#pragma once

#include <string>
#include <string_view>

#include "drawables/map_view.h"

struct LabelStyle {
    Font Face;
    Colour Ink = kTransparent;
    TextAlignment Alignment = TextAlignment::TopLeft;  // beside the icon, or centred on the point
    MapPlace Offset;

    // With a positive width the text is outlined, and then it always has its box.
    Pen Border{.Width = 0};
    bool HasBox = false;
    Colour BoxColour = kTransparent;
    Colour BoxLineColour = kTransparent;
};

// The text that stands for a name. It says so when the name is too long for a label.
std::string LabelText(std::string_view name);

// `icon` is the size of what has been drawn around the point.
void DrawLabel(const MapView& view, std::string_view name, MapPlace point, CanvasSize icon,
               const LabelStyle& style);
