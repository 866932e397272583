// Conversions of numbers that come from outside. None is undefined for any input, and none depends
// on the process locale, which belongs to the simulator.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Toward zero. NaN and values out of range give the type's minimum, as the processor's own
// conversion does.
template <typename Integer>
constexpr Integer Truncate(double value) {
    constexpr Integer kMin = std::numeric_limits<Integer>::min();
    constexpr double kLimit = -static_cast<double>(kMin);
    return value > -kLimit && value < kLimit ? static_cast<Integer>(value) : kMin;
}

constexpr int32_t ToInt32(double value) {
    return Truncate<int32_t>(value);
}

constexpr int64_t ToInt64(double value) {
    return Truncate<int64_t>(value);
}

// How a gauge's number becomes a list index: -1 still selects entry 0, and -1.5 is the first to
// miss.
constexpr int32_t ToIndex(double value) {
    return ToInt32(value + 0.5);
}

// The entry of a list, or null for an index outside it.
template <typename List>
auto* GetAtOrNull(List& list, int64_t index) {
    const bool inside = index >= 0 && static_cast<uint64_t>(index) < list.size();
    return inside ? &list[static_cast<size_t>(index)] : nullptr;
}

// The number at the start of a text, after any blanks; 0 when there is none. "305.0" is 305.
// An integer beyond the range is held at its end.
int32_t ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

// Whether the whole text is a number such as 12, -1.5 or +3e-4. A point needs digits on both sides.
bool IsNumber(std::string_view text);

// As printf's "%.*f".
std::string FormatFixed(double value, int decimals = 6);

// As printf's "%.*g".
std::string FormatGeneral(double value, int significantDigits = 6);
