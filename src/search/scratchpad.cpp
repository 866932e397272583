/*
 * Edits one line of text either as a whole or at its end, which leaves the cursor alone, or at the
 * cursor. The text can therefore shrink under the cursor, and edits clamp the position before they
 * use it. The size limit comes with the call and is not remembered.
 */
#include "search/scratchpad.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"

namespace {

constexpr std::string_view kBackspace = "\b";
constexpr char kCutAtCursor = '\xFF';

bool IsControlKey(std::string_view input) {
    return input == kBackspace || input == "\n" || input == "\t";
}

// Strict, unlike Fits: for "ABC" and a limit of 3 this is false, whereas Fits(3, 3) is true.
bool LeavesRoom(std::string_view text, double maxSize) {
    return maxSize > static_cast<double>(text.size());
}

bool Fits(size_t length, double maxSize) {
    return std::cmp_less_equal(length, ToInt32(maxSize));
}

std::string_view WithoutPointAfterNumber(std::string_view input) {
    // "12." comes out as "12". For empty input the length wraps around to the largest size_t,
    // which substr cuts down to what is there.
    const std::string_view beforePoint = input.substr(0, input.size() - 1);
    return input.ends_with('.') && IsNumber(beforePoint) ? beforePoint : input;
}

}  // namespace

void Scratchpad::Add(std::string_view input, double maxSize) {
    if (input == kBackspace && !text_.empty()) text_.pop_back();
    if (!IsControlKey(input) && LeavesRoom(text_, maxSize)) text_ += WithoutPointAfterNumber(input);
}

void Scratchpad::Set(std::string_view input, double maxSize) {
    if (!IsControlKey(input) && LeavesRoom(text_, maxSize)) text_ = input;
}

void Scratchpad::SetFloat(double value, double maxSize) {
    const std::string formatted = FormatFixed(static_cast<float>(value), 3);
    if (LeavesRoom(formatted, maxSize)) text_ = formatted;
}

void Scratchpad::InsertAtCursor(std::string_view input, double maxSize) {
    if (input == kBackspace) DeleteAtCursor();
    if (IsControlKey(input) || !Fits(text_.size() + input.size(), maxSize)) return;
    // With "ABC", the cursor at 3 and a limit of 4, "D" gives "ABCD" but the cursor stays at 3,
    // since 3 + 1 + 1 exceeds 4.
    text_.insert(EditPosition(), input);
    // The cursor moves on only to a place where one more character would fit.
    if (Fits(cursor_ + input.size() + 1, maxSize)) cursor_ += input.size();
}

void Scratchpad::ReplaceAtCursor(std::string_view input, double maxSize) {
    if (IsControlKey(input)) return;
    const size_t overwritten = cursor_ < text_.size() ? 1 : 0;
    if (input.starts_with(kCutAtCursor)) {
        text_.erase(EditPosition());
    } else if (Fits(text_.size() - overwritten + input.size(), maxSize)) {
        text_.replace(EditPosition(), input.size(), input);
    }
}

void Scratchpad::MoveCursor(int32_t index, double maxSize) {
    const int32_t limited = index > maxSize ? ToInt32(maxSize) : index;
    cursor_ = std::min(static_cast<size_t>(std::max(limited, 0)), text_.size());
}

std::string Scratchpad::Flush() {
    return std::exchange(text_, {});
}

void Scratchpad::DeleteAtCursor() {
    if (text_.empty()) return;
    // With the cursor past the last character, that character goes: "ABC" at 3 becomes "AB" at 2.
    // At 1, "B" goes and the cursor moves to 0.
    text_.erase(std::min(cursor_, text_.size() - 1), 1);
    if (cursor_ > 0) --cursor_;
}

size_t Scratchpad::EditPosition() const {
    // insert, erase and replace throw for a position past the end, where Flush or a shorter Set
    // can leave the cursor.
    return std::min(cursor_, text_.size());
}
