/*
 * Compares callback names and copies property names for the host.
 */
#include "host/host_object.h"

#include <algorithm>
#include <cstring>

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, so the locale has no influence.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool CopyName(const char* name, NameBuffer buffer) {
    if (!buffer || !*buffer) return false;
    // The extra byte carries the terminator.
    std::memcpy(*buffer, name, std::strlen(name) + 1);
    return true;
}
