#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/recording_canvas.h"
#include "platform/windows/gdi_plus.h"

// A recorded paint as bare GDI+ calls, with every pen, brush, font, image and wide text made
// beforehand. It knows fills, lines, icons and plain labels.
class Replay {
public:
    explicit Replay(const Recording& recording);

    void Paint(HDC context) const;

private:
    using Call = std::function<void(Gdiplus::GpGraphics*)>;

    Call Prepare(const RecordedFill& fill);
    Call Prepare(const RecordedLine& line);
    Call Prepare(const RecordedBitmap& icon);
    Call Prepare(const RecordedText& label);
    Gdiplus::GpSolidFill* Brush(Colour colour);

    GdiPlusRuntime runtime_;
    RenderModes modes_;
    std::map<Colour, GdiPlusBrush> brushes_;
    std::map<std::pair<Colour, float>, GdiPlusPen> pens_;
    std::map<std::pair<std::string, float>, GdiPlusFont> fonts_;
    std::map<const Bitmap*, GdiPlusImage> images_;
    GdiPlusFormat format_;
    std::vector<Call> calls_;
};
