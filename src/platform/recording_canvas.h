// A canvas that writes down its calls, for tests. Its device context is the address of a Recording.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"

struct RecordedLine {
    Pen Stroke;
    CanvasPoint From;
    CanvasPoint To;
};

struct RecordedEllipse {
    Pen Stroke;
    CanvasRect Bounds;
};

// Has the same members as RecordedEllipse but is a type of its own, because Recording::All tells
// calls apart by type alone.
struct RecordedRectangle {
    Pen Stroke;
    CanvasRect Bounds;
};

struct RecordedFill {
    Colour Ink;
    CanvasRect Bounds;
};

struct RecordedPolygon {
    Colour Ink;
    // A copy, since the caller's corners are only lent as a span.
    std::vector<CanvasPoint> Corners;
};

struct RecordedBitmap {
    // Keeps the bitmap alive for as long as the recording holds the call.
    std::shared_ptr<const Bitmap> Image;
    CanvasRect Bounds;
};

struct RecordedText {
    // The text colour, or the fill of an outline.
    Colour Ink;
    std::string Text;
    std::string Family;
    // In the unit of Font::Size: points for plain text, world units for an outline.
    float Size;
    CanvasRect Layout;
    TextAlignment Alignment;
    // Empty for plain text, which is how a test tells the two apart.
    std::optional<Pen> Border;  // for an outline
};

// The last frame drawn.
struct Recording {
    using Call = std::variant<RecordedLine, RecordedEllipse, RecordedRectangle, RecordedFill,
                              RecordedPolygon, RecordedBitmap, RecordedText>;

    FrameSettings Settings;
    // In the order of drawing, so a later call lies over an earlier one.
    std::vector<Call> Calls;

    // Copies out the calls of one kind in drawing order. For a line, a text and a line,
    // All<RecordedLine>() gives two entries; with no match the list is empty.
    template <typename Kind>
    std::vector<Kind> All() const {
        std::vector<Kind> found;
        for (const Call& call : Calls) {
            if (const Kind* match = std::get_if<Kind>(&call)) found.push_back(*match);
        }
        return found;
    }
};

// Every character, plain or outlined, measures as a square of the font's size.
class RecordingCanvas final : public Canvas {
public:
    void DrawLine(const Pen& pen, CanvasPoint from, CanvasPoint to) override;
    void DrawEllipse(const Pen& pen, CanvasRect bounds) override;
    void DrawRectangle(const Pen& pen, CanvasRect rectangle) override;
    void FillRectangle(Colour colour, CanvasRect rectangle) override;
    void FillPolygon(Colour colour, std::span<const CanvasPoint> corners) override;
    void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, CanvasRect target) override;
    void DrawString(Colour colour, const TextBlock& block) override;
    // Leaves no trace in the recording, and neither does ShapeOutline.
    CanvasSize MeasureString(std::string_view text, const Font& font) override;
    CanvasSize ShapeOutline(const TextBlock& block) override;
    void DrawOutline(const Pen& border, Colour fill) override;

private:
    void Begin(void* deviceContext, const FrameSettings& settings) override;
    void End() override { recording_ = nullptr; }

    // Owned by the test, and null outside a frame.
    Recording* recording_ = nullptr;
    // Outlasts a frame, since neither Begin nor End resets it.
    RecordedText outline_{};
};
