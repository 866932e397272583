#pragma once

#include <variant>

#include "navdb/points.h"

// A point from any of the four point tables.
using AnyPoint = std::variant<Airport, Navaid, Waypoint>;

inline const CommonPoint& AsCommonPoint(const CommonPoint& point) {
    return point;
}

inline const CommonPoint& AsCommonPoint(const AnyPoint& point) {
    return *std::visit([](const CommonPoint& common) { return &common; }, point);
}

// Reads a field that only some kinds of point have, such as `FieldOf(point, &Airport::Name,
// &Navaid::Name)`. The other kinds answer 0 or the empty text.
template <typename Field, typename... Records>
Field FieldOf(const AnyPoint& point, Field Records::*... members) {
    Field value{};
    const auto read = [&](const auto* record, auto member) {
        if (record) value = record->*member;
    };
    (read(std::get_if<Records>(&point), members), ...);
    return value;
}
