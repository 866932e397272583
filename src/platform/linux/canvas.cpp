/*
 * Gives Linux a canvas that records calls instead of drawing.
 */
#include "platform/recording_canvas.h"

std::unique_ptr<Canvas> Canvas::Make() {
    return std::make_unique<RecordingCanvas>();
}
