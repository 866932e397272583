#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers.h"

// A file or a folder of the NavData below `root`.
std::filesystem::path NavDataPath(const std::string& root, const std::string& name);

// One of the text files, read line by line.
class NavDataFile {
public:
    explicit NavDataFile(const std::filesystem::path& path);

    // True when the file could not be opened, or broke off before its end.
    bool HasFailed() const { return !stream_.is_open() || stream_.bad(); }

    // The next line without its LF or CR LF, valid until the next call. A Ctrl-Z ends the file.
    std::optional<std::string_view> ReadLine();

private:
    std::vector<char> streamBuffer_;
    std::ifstream stream_;
    std::string lineBuffer_;
};

// The fields of a line, taken from left to right. A run of separators counts as one, and a field
// that the line lacks reads as empty or 0.
class Fields {
public:
    explicit Fields(std::string_view line, char separator = ',')
        : rest_(line), separator_(separator) {}

    std::string_view Text() {
        const auto isSeparator = [this](char c) { return c == separator_; };
        const auto begin = std::find_if_not(rest_.begin(), rest_.end(), isSeparator);
        const auto end = std::find_if(begin, rest_.end(), isSeparator);
        rest_ = {end, rest_.end()};
        return {begin, end};
    }
    int32_t Int() { return ParseInt(Text()); }
    double Real() { return ParseDouble(Text()); }

private:
    std::string_view rest_;
    char separator_;
};
