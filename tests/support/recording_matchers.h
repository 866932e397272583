// For comparing what a RecordingCanvas has written down.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/recording_canvas.h"

// GoogleTest finds this by argument-dependent lookup when it prints a value, so it must stay in
// the namespace of CanvasPoint.
inline void PrintTo(CanvasPoint point, std::ostream* out) {
    *out << "(" << point.X << ", " << point.Y << ")";
}

inline void PrintTo(CanvasRect box, std::ostream* out) {
    *out << box.Width << " x " << box.Height << " at (" << box.X << ", " << box.Y << ")";
}

// Keeps the order of `All` and any duplicates, so tests can compare both.
inline std::vector<std::string> Labels(const Recording& recording) {
    std::vector<std::string> labels;
    for (const RecordedText& text : recording.All<RecordedText>()) {
        labels.push_back(text.Text);
    }
    return labels;
}
