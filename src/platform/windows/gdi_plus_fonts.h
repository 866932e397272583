#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/windows/gdi_plus.h"

struct LoadedFont {
    std::string Name;
    float Size = 0;
    GdiPlusFamily Family;  // null when it is not installed
    GdiPlusFont Plain;
    std::map<std::string, CanvasSize, std::less<>> Measured;

    // Of a line, in world units.
    float OutlineHeight() const;
};

// The fonts that a canvas has used lately. GDI+ must outlive it.
class GdiPlusFonts {
public:
    // Valid until the next call.
    LoadedFont& Get(const Font& font);

    CanvasSize Measure(Gdiplus::GpGraphics* graphics, std::string_view text, const Font& font);

    // For when the scale or the text rendering has changed.
    void ForgetMeasurements();

private:
    std::vector<LoadedFont> fonts_;
};

GdiPlusFormat MakeStringFormat(Gdiplus::StringAlignment across = Gdiplus::StringAlignmentNear,
                               Gdiplus::StringAlignment down = Gdiplus::StringAlignmentNear);
