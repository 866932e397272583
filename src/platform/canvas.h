// What the modules draw with: GDI+ on Windows, and on Linux a RecordingCanvas.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/bitmap.h"

// Coordinates and widths are world units: pixels divided by the frame's scale.
struct CanvasPoint {
    float X = 0;
    float Y = 0;

    bool operator==(const CanvasPoint&) const = default;
};

struct CanvasSize {
    float Width = 0;
    float Height = 0;
};

struct CanvasRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    bool operator==(const CanvasRect&) const = default;
};

enum class LineJoin { Miter = 0, Bevel = 1, Round = 2, MiterClipped = 3 };

struct Pen {
    Colour Ink = kBlack;
    float Width = 1;
    LineJoin Join = LineJoin::Miter;
};

// The regular style of a family. For a family that is not installed, plain text takes the generic
// sans-serif one and an outline is empty.
struct Font {
    std::string_view Family;
    float Size = 0;  // points for plain text, world units for an outline
};

enum class TextAlignment { TopLeft, Centre };

// A text, one byte to a character, in its layout rectangle. One without size does not wrap it.
struct TextBlock {
    std::string_view Text;
    Font Face;
    CanvasRect Layout;
    TextAlignment Alignment = TextAlignment::TopLeft;
};

// By the numbers of GDI+'s enumerations. 0 is the default of each.
struct RenderModes {
    int32_t Compositing = 0;
    int32_t CompositingQuality = 0;
    int32_t Interpolation = 0;
    int32_t PixelOffset = 0;
    int32_t Smoothing = 0;
    int32_t TextRendering = 0;

    bool operator==(const RenderModes&) const = default;
};

struct FrameSettings {
    float ScaleX = 1;
    float ScaleY = 1;
    RenderModes Modes;

    bool operator==(const FrameSettings&) const = default;
};

// Keep one for as long as the element that it paints, and draw on it while a CanvasFrame exists. A
// call that fails draws nothing and is not reported.
//
// GDI+ must be running for as long as any of its objects exists. So a canvas starts it and stops
// it, and owns every such object: the pens, fonts and images that it keeps between frames.
class Canvas {
public:
    static std::unique_ptr<Canvas> Make();
    virtual ~Canvas() = default;

    virtual void DrawLine(const Pen& pen, CanvasPoint from, CanvasPoint to) = 0;
    virtual void DrawEllipse(const Pen& pen, CanvasRect bounds) = 0;
    virtual void DrawRectangle(const Pen& pen, CanvasRect rectangle) = 0;
    virtual void FillRectangle(Colour colour, CanvasRect rectangle) = 0;
    virtual void FillPolygon(Colour colour, std::span<const CanvasPoint> corners) = 0;
    virtual void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, CanvasRect target) = 0;

    virtual void DrawString(Colour colour, const TextBlock& block) = 0;
    // The size of one line of plain text, with the margins that DrawString leaves beside it.
    virtual CanvasSize MeasureString(std::string_view text, const Font& font) = 0;

    // Shapes the text into the canvas's one outline and answers its size.
    virtual CanvasSize ShapeOutline(const TextBlock& block) = 0;
    virtual void DrawOutline(const Pen& border, Colour fill) = 0;

private:
    friend class CanvasFrame;

    virtual void Begin(void* deviceContext, const FrameSettings& settings) = 0;
    virtual void End() = 0;
};

// Binds a canvas to a device context, which is not null. What the context holds is not cleared.
class CanvasFrame {
public:
    CanvasFrame(Canvas& canvas, void* deviceContext, const FrameSettings& settings)
        : canvas_(canvas) {
        canvas_.Begin(deviceContext, settings);
    }
    ~CanvasFrame() { canvas_.End(); }
    CanvasFrame(const CanvasFrame&) = delete;
    CanvasFrame& operator=(const CanvasFrame&) = delete;

private:
    Canvas& canvas_;
};
