/*
 * Appends each drawing call to the Recording that Begin was given, so those calls need an open
 * frame. Measuring and shaping touch only the canvas itself. An outline is held in outline_ from
 * ShapeOutline until DrawOutline adds its colours and records it.
 */
#include "platform/recording_canvas.h"

namespace {

// Copies the text and the family name, because a TextBlock only views them and the recording
// outlives the call.
RecordedText Record(Colour colour, const TextBlock& block) {
    return {.Ink = colour,
            .Text = std::string(block.Text),
            .Family = std::string(block.Face.Family),
            .Size = block.Face.Size,
            .Layout = block.Layout,
            .Alignment = block.Alignment};
}

}  // namespace

void RecordingCanvas::Begin(void* deviceContext, const FrameSettings& settings) {
    recording_ = static_cast<Recording*>(deviceContext);
    recording_->Settings = settings;
    // Each frame starts afresh, so a Recording that is used again holds the last frame only.
    recording_->Calls.clear();
}

void RecordingCanvas::DrawLine(const Pen& pen, CanvasPoint from, CanvasPoint to) {
    recording_->Calls.emplace_back(RecordedLine{pen, from, to});
}

void RecordingCanvas::DrawEllipse(const Pen& pen, CanvasRect bounds) {
    recording_->Calls.emplace_back(RecordedEllipse{pen, bounds});
}

void RecordingCanvas::DrawRectangle(const Pen& pen, CanvasRect rectangle) {
    recording_->Calls.emplace_back(RecordedRectangle{pen, rectangle});
}

void RecordingCanvas::FillRectangle(Colour colour, CanvasRect rectangle) {
    recording_->Calls.emplace_back(RecordedFill{colour, rectangle});
}

void RecordingCanvas::FillPolygon(Colour colour, std::span<const CanvasPoint> corners) {
    recording_->Calls.emplace_back(RecordedPolygon{colour, {corners.begin(), corners.end()}});
}

void RecordingCanvas::DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, CanvasRect target) {
    // Shares the bitmap rather than copying its pixels, so a test can compare pointers.
    recording_->Calls.emplace_back(RecordedBitmap{bitmap, target});
}

void RecordingCanvas::DrawString(Colour colour, const TextBlock& block) {
    recording_->Calls.emplace_back(Record(colour, block));
}

CanvasSize RecordingCanvas::MeasureString(std::string_view text, const Font& font) {
    // Three characters at size 10 measure 30 by 10. A line feed counts as a character too.
    return {.Width = static_cast<float>(text.size()) * font.Size, .Height = font.Size};
}

CanvasSize RecordingCanvas::ShapeOutline(const TextBlock& block) {
    // The colour is a placeholder until DrawOutline sets the fill.
    outline_ = Record(kTransparent, block);
    return MeasureString(block.Text, block.Face);
}

void RecordingCanvas::DrawOutline(const Pen& border, Colour fill) {
    outline_.Ink = fill;
    outline_.Border = border;
    // Records a copy, so one shaped outline can be drawn several times with different colours.
    recording_->Calls.emplace_back(outline_);
}
