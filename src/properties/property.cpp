/*
 * Keeps a number in an atomic and a text in two stages: writers leave it in posted_ under the
 * lock, and the next Text() moves it into text_.
 */
#include "properties/property.h"

#include <utility>

namespace {

constexpr size_t kMaxTextLength = 255;

}  // namespace

std::string FitToTextBuffer(std::string_view text) {
    // Nothing is cut: 256 characters become 270.
    return std::string(text.size() > kMaxTextLength ? "Buffer error: " : "").append(text);
}

Property::Property(int32_t id, const PropertyDefinition& definition)
    : id_(id), definition_(definition) {
    // With room for any regular text, a pointer that the host keeps too long still does not dangle.
    if (Kind() == PropertyKind::Text) text_.reserve(kMaxTextLength);
    ResetToDefault();
}

const std::string& Property::Text() const {
    const std::lock_guard lock(postMutex_);
    // Of several posts only the last is seen. Copying, unlike a move, keeps the buffer reserved in
    // the constructor.
    if (const auto posted = std::exchange(posted_, std::nullopt)) text_ = *posted;
    return text_;
}

void Property::SetText(std::string_view text) {
    PostText(text);
    Text();
}

void Property::PostText(std::string_view text) {
    const std::lock_guard lock(postMutex_);
    posted_ = FitToTextBuffer(text);
}

void Property::ResetToDefault() {
    SetNumber(definition_.DefaultNumber);
    SetText(definition_.DefaultText);
}
