#pragma once

#include <algorithm>
#include <string_view>

#include "platform/numbers.h"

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
