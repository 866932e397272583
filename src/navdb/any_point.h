#pragma once

#include <variant>

#include "navdb/points.h"

// A point from any of the four point tables.
using AnyPoint = std::variant<Airport, Navaid, Waypoint>;

inline const CommonPoint& AsCommonPoint(const AnyPoint& point) {
    return std::visit([](const CommonPoint& common) -> const CommonPoint& { return common; },
                      point);
}
