/*
 * Reads and writes numbers with std::from_chars, std::to_chars and plain digit loops. Both parsers
 * first let TakeSign strip blanks and the sign, then read as far as the number goes and ignore the
 * rest, whereas IsNumber demands that nothing is left over.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Drops leading white space and one sign; true when the sign was a minus.
bool TakeSign(std::string_view& text) {
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) {
        text.remove_prefix(1);
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

// For a number that no double can hold: whether it is too large rather than too small.
bool Overflows(std::string_view number) {
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const size_t pointAt = std::min(number.find('.'), exponentAt);
    // The place of the first nonzero digit relative to the point. "1e400" gives 1 + 400, too
    // large; "0.001e-400" gives -3 - 400, too small. The unsigned difference wraps, and the cast
    // makes it negative again.
    const auto magnitude = static_cast<int64_t>(pointAt - number.find_first_of("123456789"));
    return magnitude + ParseInt(number.substr(std::min(exponentAt + 1, number.size()))) > 0;
}

std::string Format(double value, std::chars_format format, int precision) {
    char buffer[400];  // the largest double has 309 digits before the point
    // std::to_chars writes no terminator, so the string ends at the pointer it returns. With a
    // sign and a point, the buffer leaves 89 decimals for the largest double.
    return {buffer, std::to_chars(buffer, std::end(buffer), value, format, precision).ptr};
}

}  // namespace

int32_t ParseInt(std::string_view text) {
    const bool negative = TakeSign(text);
    // 64 bits wide, since the magnitude of INT32_MIN does not fit into an int32_t.
    const int64_t limit = negative ? -int64_t{INT32_MIN} : INT32_MAX;
    int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) break;
        // Held at the limit after every digit, so that no length of input overflows: "3000000000"
        // ends as 2147483647.
        value = std::min(value * 10 + (c - '0'), limit);
    }
    return static_cast<int32_t>(negative ? -value : value);
}

double ParseDouble(std::string_view text) {
    const bool negative = TakeSign(text);
    // Identifiers such as NANCY and INFRA are not numbers.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On an error from_chars leaves the value at 0, which suits a number that is too small; one
    // that is too large becomes infinity.
    if (error == std::errc::result_out_of_range && Overflows({text.data(), end})) value = HUGE_VAL;
    return negative ? -value : value;
}

bool IsNumber(std::string_view text) {
    const auto takeOneOf = [&](std::string_view characters) {
        const bool found = !text.empty() && characters.find(text[0]) != std::string_view::npos;
        if (found) text.remove_prefix(1);
        return found;
    };
    const auto takeDigits = [&] {
        const auto count = std::find_if_not(text.begin(), text.end(), IsDigit) - text.begin();
        text.remove_prefix(count);
        return count > 0;
    };

    // The sign is optional, so the answer is not used. Blanks are not skipped here, unlike in the
    // parsers.
    takeOneOf("+-");
    if (!takeDigits()) return false;
    if (takeOneOf(".") && !takeDigits()) return false;
    if (takeOneOf("Ee")) {
        takeOneOf("+-");
        if (!takeDigits()) return false;
    }
    return text.empty();
}

std::string FormatFixed(double value, int decimals) {
    return Format(value, std::chars_format::fixed, decimals);
}

std::string FormatGeneral(double value, int significantDigits) {
    return Format(value, std::chars_format::general, significantDigits);
}
