/*
 * Draws through the flat GDI+ API. Begin makes a graphics object for the device context, and End
 * drops it; the pen, brush, path, fonts and converted images stay for later frames. The Use
 * overloads turn the platform-neutral arguments into those kept objects just before each call.
 * ShapeOutline fills the one path that DrawOutline later paints, so the two must come in that
 * order.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <vector>

#include "platform/windows/gdi_plus.h"
#include "platform/windows/gdi_plus_fonts.h"

namespace {

// Widening a line takes time by its width, which comes from a gauge.
constexpr float kMaxPenWidth = 512;

Gdiplus::RectF ToGdiPlus(CanvasRect rectangle) {
    return {rectangle.X, rectangle.Y, rectangle.Width, rectangle.Height};
}

// Needed in each frame, because a new graphics object starts with the default modes. The numbers
// are passed on unchecked, and a failing call has no effect here.
void ApplyModes(Gdiplus::GpGraphics* graphics, const RenderModes& modes) {
    gdip::GdipSetCompositingMode(graphics, Gdiplus::CompositingMode(modes.Compositing));
    gdip::GdipSetCompositingQuality(graphics,
                                    Gdiplus::CompositingQuality(modes.CompositingQuality));
    gdip::GdipSetInterpolationMode(graphics, Gdiplus::InterpolationMode(modes.Interpolation));
    gdip::GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetMode(modes.PixelOffset));
    gdip::GdipSetSmoothingMode(graphics, Gdiplus::SmoothingMode(modes.Smoothing));
    gdip::GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHint(modes.TextRendering));
}

class GdiPlusCanvas final : public Canvas {
public:
    void DrawLine(const Pen& pen, CanvasPoint from, CanvasPoint to) override {
        gdip::GdipDrawLine(graphics_, Use(pen), from.X, from.Y, to.X, to.Y);
    }

    void DrawEllipse(const Pen& pen, CanvasRect box) override {
        gdip::GdipDrawEllipse(graphics_, Use(pen), box.X, box.Y, box.Width, box.Height);
    }

    void DrawRectangle(const Pen& pen, CanvasRect box) override {
        gdip::GdipDrawRectangle(graphics_, Use(pen), box.X, box.Y, box.Width, box.Height);
    }

    void FillRectangle(Colour colour, CanvasRect box) override {
        gdip::GdipFillRectangle(graphics_, Use(colour), box.X, box.Y, box.Width, box.Height);
    }

    void FillPolygon(Colour colour, std::span<const CanvasPoint> corners) override {
        std::vector<Gdiplus::PointF> points;
        for (const CanvasPoint corner : corners) {
            points.emplace_back(corner.X, corner.Y);
        }
        // With the alternate mode, a region that the outline encloses twice stays unfilled, such
        // as the middle of a five-pointed star drawn in one stroke.
        gdip::GdipFillPolygon(graphics_, Use(colour), points.data(),
                              static_cast<INT>(points.size()), Gdiplus::FillModeAlternate);
    }

    void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, CanvasRect box) override {
        gdip::GdipDrawImageRect(graphics_, Use(bitmap), box.X, box.Y, box.Width, box.Height);
    }

    void DrawString(Colour colour, const TextBlock& block) override {
        const std::wstring text = Widen(block.Text);
        const Gdiplus::RectF layout = ToGdiPlus(block.Layout);
        gdip::GdipDrawString(graphics_, text.c_str(), static_cast<INT>(text.size()),
                             fonts_.Get(block.Face).Plain, &layout, Use(block.Alignment),
                             Use(colour));
    }

    CanvasSize MeasureString(std::string_view text, const Font& font) override {
        // Measured against the graphics of the current frame, so its scale and modes can affect
        // the result.
        return fonts_.Measure(graphics_, text, font);
    }

    CanvasSize ShapeOutline(const TextBlock& block) override {
        const std::wstring text = Widen(block.Text);
        const LoadedFont& font = fonts_.Get(block.Face);
        Gdiplus::RectF layout = ToGdiPlus(block.Layout);
        // Wine leaves an outline at the top of its layout whatever the format says. Asking for the
        // top and moving the layout centres it there and on Windows alike.
        const bool centred = block.Alignment == TextAlignment::Centre;
        // With a layout at Y 10 that is 40 high and an outline height of 20, the text starts at 10
        // + (40 - 20) / 2 = 20. An outline taller than its layout moves up and sticks out equally
        // on both sides.
        if (centred) layout.Y += (layout.Height - font.OutlineHeight()) / 2;

        // GdipAddPathString appends, so without this the previous text would be drawn again.
        gdip::GdipResetPath(outline_);
        gdip::GdipAddPathString(outline_, text.c_str(), static_cast<INT>(text.size()), font.Family,
                                Gdiplus::FontStyleRegular, font.Size, &layout,
                                centred ? topCentre_ : topLeft_);
        Gdiplus::RectF bounds;
        // No pen is passed, so the size leaves out the border. An empty outline answers 0 by 0.
        gdip::GdipGetPathWorldBounds(outline_, &bounds, nullptr, nullptr);
        return {.Width = bounds.Width, .Height = bounds.Height};
    }

    void DrawOutline(const Pen& border, Colour fill) override {
        // The border goes first. It is centred on the outline, and the fill then covers its inner
        // half: of a width of 4, about 2 remain visible outside the letters.
        gdip::GdipDrawPath(graphics_, Use(border), outline_);
        gdip::GdipFillPath(graphics_, Use(fill), outline_);
    }

private:
    // Pairs a bitmap with its GDI+ counterpart. The weak pointer keeps the cache from prolonging
    // the bitmap's life and lets End see that it is gone.
    struct CachedImage {
        std::weak_ptr<const Bitmap> Source;
        GdiPlusImage Image;
    };

    void Begin(void* deviceContext, const FrameSettings& settings) override {
        // Text sizes depend on scale and rendering modes, so they are kept only while the settings
        // stay the same.
        if (settings != settings_) fonts_.ForgetMeasurements();
        settings_ = settings;
        graphics_ = GdiPlusGraphics::From([&](auto out) {
            return gdip::GdipCreateFromHDC(static_cast<HDC>(deviceContext), out);
        });
        gdip::GdipScaleWorldTransform(graphics_, settings.ScaleX, settings.ScaleY,
                                      Gdiplus::MatrixOrderPrepend);
        ApplyModes(graphics_, settings.Modes);
    }

    // The device context is the host's, and only lent for the length of a draw.
    void End() override {
        graphics_ = {};
        // Images are dropped here, between frames, once nobody else holds their bitmap.
        std::erase_if(images_, [](const CachedImage& image) { return image.Source.expired(); });
    }

    // There is one pen for all lines, so what this returns has the given settings only until the
    // next call.
    Gdiplus::GpPen* Use(const Pen& pen) {
        gdip::GdipSetPenColor(pen_, pen.Ink);
        // 600 becomes 512, and a negative width becomes 0. NaN fails the comparison and becomes 0
        // too.
        gdip::GdipSetPenWidth(pen_, pen.Width > 0 ? std::min(pen.Width, kMaxPenWidth) : 0);
        gdip::GdipSetPenLineJoin(pen_, static_cast<Gdiplus::LineJoin>(pen.Join));
        return pen_;
    }

    Gdiplus::GpSolidFill* Use(Colour colour) {
        // Skips the call when the brush already has the colour, so nothing else may recolour the
        // brush without updating brushColour_.
        if (colour != brushColour_) gdip::GdipSetSolidFillColor(brush_, colour);
        brushColour_ = colour;
        return brush_;
    }

    Gdiplus::GpStringFormat* Use(TextAlignment alignment) {
        return alignment == TextAlignment::Centre ? centred_ : topLeft_;
    }

    Gdiplus::GpBitmap* Use(const std::shared_ptr<const Bitmap>& bitmap) {
        for (const CachedImage& cached : images_) {
            // Compares identity, not pixels: two equal bitmaps get an image each. Locking the weak
            // pointer also keeps a new bitmap at a reused address from matching a dead entry.
            if (cached.Source.lock() == bitmap) return cached.Image;
        }
        return images_.emplace_back(bitmap, MakeGdiPlusImage(*bitmap)).Image;
    }

    // Must stay the first member: members are built in order and destroyed in reverse, so GDI+
    // runs before the first object below is made and until the last is gone.
    GdiPlusRuntime runtime_;
    FrameSettings settings_;
    GdiPlusGraphics graphics_;
    GdiPlusPen pen_ = GdiPlusPen::From(
        [](auto out) { return gdip::GdipCreatePen1(kBlack, 1, Gdiplus::UnitWorld, out); });
    // Must start as the colour that brush_ is created with, or the first Use of that colour would
    // be skipped wrongly.
    Colour brushColour_ = kBlack;
    GdiPlusBrush brush_ =
        GdiPlusBrush::From([](auto out) { return gdip::GdipCreateSolidFill(kBlack, out); });
    GdiPlusPath outline_ = GdiPlusPath::From(
        [](auto out) { return gdip::GdipCreatePath(Gdiplus::FillModeAlternate, out); });
    GdiPlusFormat topLeft_ = MakeStringFormat();
    // For outlines, whose vertical centring ShapeOutline does itself; plain text uses centred_,
    // which centres both ways.
    GdiPlusFormat topCentre_ = MakeStringFormat(Gdiplus::StringAlignmentCenter);
    GdiPlusFormat centred_ =
        MakeStringFormat(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
    GdiPlusFonts fonts_;
    std::vector<CachedImage> images_;
};

}  // namespace

std::unique_ptr<Canvas> Canvas::Make() {
    return std::make_unique<GdiPlusCanvas>();
}
