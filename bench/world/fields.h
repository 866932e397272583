// How NavData writes its values.
#pragma once

#include <cmath>
#include <string>

#include "geo/point_lat_lon.h"
#include "platform/numbers.h"

// No field is ever empty.
inline constexpr char kAbsent[] = " ";

inline std::string Field(std::string text) {
    return text;
}

// A bool promotes to int and lands here, so a flag is written as 0 or 1.
inline std::string Field(int number) {
    return std::to_string(number);
}

// 04.3
inline std::string Field(double number) {
    const std::string text = FormatFixed(number, 1);
    return text.size() < 4 ? "0" + text : text;
}

inline std::string Field(PointLatLon position) {
    return FormatFixed(position.latitude) + "," + FormatFixed(position.longitude);
}

template <typename First, typename... Rest>
std::string Fields(const First& first, const Rest&... rest) {
    // Text that is already joined passes through Field unchanged, so groups of columns can be
    // nested.
    return (Field(first) + ... + ("," + Field(rest)));
}

template <typename... Values>
std::string Line(const Values&... values) {
    return Fields(values...) + "\n";
}

// 1 to 360.
inline int WholeCourse(double course) {
    // Adding 719 keeps the remainder from going negative for courses down to -719: 0 becomes 360
    // and -90 becomes 270.
    return (ToInt32(std::round(course)) + 719) % 360 + 1;
}
