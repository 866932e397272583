// Letter case without the process locale, which belongs to the simulator.
#pragma once

#include <string>

constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string UpperCased(std::string text) {
    for (char& c : text) {
        c = ToUpper(c);
    }
    return text;
}
