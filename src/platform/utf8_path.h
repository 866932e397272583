#pragma once

#include <filesystem>
#include <string>

// A path made straight from a narrow text would be read in the system's code page on Windows.
inline std::filesystem::path Utf8Path(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}
