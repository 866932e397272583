#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

enum class PropertyKind { Element, Number, Text };

struct PropertyDefinition {
    const char* Name;
    PropertyKind Kind;
    double DefaultNumber = 0;
    const char* DefaultText = "";
};

// What a property or a name shows for a text: the text itself up to 255 characters, and a longer
// one behind "Buffer error: ".
std::string FitToTextBuffer(std::string_view text);

// One named value. Any thread may use the number. The text belongs to the host's thread, and
// another thread posts to it, so a text that the host is reading never changes under it.
class Property {
public:
    Property(int32_t id, const PropertyDefinition& definition);

    int32_t Id() const { return id_; }
    const char* Name() const { return definition_.Name; }
    PropertyKind Kind() const { return definition_.Kind; }

    double Number() const { return number_.load(std::memory_order_acquire); }
    void SetNumber(double value) { number_.store(value, std::memory_order_release); }

    const std::string& Text() const;
    void SetText(std::string_view text);
    void PostText(std::string_view text);

    void ResetToDefault();

private:
    int32_t id_;
    PropertyDefinition definition_;
    std::atomic<double> number_;
    mutable std::string text_;
    mutable std::mutex postMutex_;
    mutable std::optional<std::string> posted_;
};
