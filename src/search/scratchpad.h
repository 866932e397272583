#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text-entry line of the cockpit pages, shared by every gauge.
//
// A backspace, newline or tab is a key of its own when it is the whole input. The edits differ in
// how they heed `maxSize`, and gauges count on that.
class Scratchpad {
public:
    const std::string& Text() const { return text_; }
    size_t Cursor() const { return cursor_; }

    // While there is any room left, these two take the whole input, however long.
    void Add(std::string_view input, double maxSize);
    void Set(std::string_view input, double maxSize);

    // These take the input only when it fits.
    void SetFloat(double value, double maxSize);
    void InsertAtCursor(std::string_view input, double maxSize);
    void ReplaceAtCursor(std::string_view input, double maxSize);

    void MoveCursor(int32_t index, double maxSize);

    // Hands the text over and leaves the line empty. The cursor stays, then possibly past the end.
    std::string Flush();

private:
    void DeleteAtCursor();

    // Where an edit at the cursor takes place.
    size_t EditPosition() const;

    std::string text_;
    size_t cursor_ = 0;
};
