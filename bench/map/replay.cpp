/*
 * Turns a recorded paint into a list of closures, one for each call, and runs them in their
 * recorded order on a device context. The constructor chooses a Prepare overload by the type of
 * the call, and the overloads look up their GDI+ objects in maps, so that equal ones are made once
 * and shared. The closures point into those maps and at the replay itself, so it must neither move
 * nor be destroyed while they are in use.
 */
#include "bench/map/replay.h"

#include <stdexcept>

#include "platform/windows/gdi_plus_fonts.h"

Replay::Replay(const Recording& recording)
    : modes_(recording.Settings.Modes), format_(MakeStringFormat()) {
    const auto prepare = [this](const auto& recorded) -> Call {
        // Settled at compile time for each type of call. A type without an overload throws as soon
        // as a recording contains it; leaving it out would make the yardstick too cheap.
        if constexpr (requires { Prepare(recorded); }) {
            return Prepare(recorded);
        } else {
            throw std::runtime_error("the replay does not know this call");
        }
    };
    for (const Recording::Call& call : recording.Calls) {
        calls_.push_back(std::visit(prepare, call));
    }
}

void Replay::Paint(HDC context) const {
    const GdiPlusGraphics graphics =
        GdiPlusGraphics::From([&](auto out) { return gdip::GdipCreateFromHDC(context, out); });
    // Taken from the recording, since another smoothing or text mode would change the pixels as
    // well as the time.
    gdip::GdipSetSmoothingMode(graphics, Gdiplus::SmoothingMode(modes_.Smoothing));
    gdip::GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHint(modes_.TextRendering));
    for (const Call& call : calls_) {
        call(graphics);
    }
}

Replay::Call Replay::Prepare(const RecordedFill& fill) {
    return [brush = Brush(fill.Ink), box = fill.Bounds](Gdiplus::GpGraphics* graphics) {
        gdip::GdipFillRectangle(graphics, brush, box.X, box.Y, box.Width, box.Height);
    };
}

Replay::Call Replay::Prepare(const RecordedLine& line) {
    // The lookup adds an empty pen for a new key. A std::map does not move its elements, so the
    // reference caught below holds while later lines add more pens.
    GdiPlusPen& pen = pens_[{line.Stroke.Ink, line.Stroke.Width}];
    if (!pen) {
        pen = GdiPlusPen::From([&](auto out) {
            return gdip::GdipCreatePen1(line.Stroke.Ink, line.Stroke.Width, Gdiplus::UnitWorld,
                                        out);
        });
    }
    return [&pen, line](Gdiplus::GpGraphics* graphics) {
        gdip::GdipDrawLine(graphics, pen, line.From.X, line.From.Y, line.To.X, line.To.Y);
    };
}

Replay::Call Replay::Prepare(const RecordedBitmap& icon) {
    // The key is the bitmap's address, so icons that share one bitmap share one image.
    GdiPlusImage& image = images_[icon.Image.get()];
    if (!image) image = MakeGdiPlusImage(*icon.Image);
    return [&image, box = icon.Bounds](Gdiplus::GpGraphics* graphics) {
        gdip::GdipDrawImageRect(graphics, image, box.X, box.Y, box.Width, box.Height);
    };
}

Replay::Call Replay::Prepare(const RecordedText& label) {
    GdiPlusFont& font = fonts_[{label.Family, label.Size}];
    if (!font) font = std::move(GdiPlusFonts().Get({label.Family, label.Size}).Plain);
    const Gdiplus::RectF layout(label.Layout.X, label.Layout.Y, label.Layout.Width,
                                label.Layout.Height);
    return [this, &font, layout, text = Widen(label.Text),
            brush = Brush(label.Ink)](Gdiplus::GpGraphics* graphics) {
        gdip::GdipDrawString(graphics, text.c_str(), static_cast<INT>(text.size()), font, &layout,
                             format_, brush);
    };
}

// Fills and labels draw on the same brushes. The map remains the owner; callers keep a plain
// pointer, good for as long as the replay lives.
Gdiplus::GpSolidFill* Replay::Brush(Colour colour) {
    GdiPlusBrush& brush = brushes_[colour];
    if (!brush) {
        brush =
            GdiPlusBrush::From([&](auto out) { return gdip::GdipCreateSolidFill(colour, out); });
    }
    return brush;
}
