// The ways in which a route piece comes about.
#pragma once

#include <optional>

#include "flightplan/route.h"

class SqliteDatabase;
struct MagneticSettings;

// The piece along segments of an airway. From a fix to itself it is one segment that goes nowhere,
// which puts just that fix into the plan.
Route RouteAlong(std::string start, std::string airway, std::string end,
                 std::vector<RouteSegment> segments);

// The piece on the first airway of that name that leads from `start` to `end`.
std::optional<Route> FindRoute(SqliteDatabase& database, const std::string& start,
                               const std::string& airway, const std::string& end);

// The great circle between two points, with its initial magnetic course, as an airway has it.
RouteSegment DirectSegment(const RouteFix& from, const RouteFix& to,
                           const MagneticSettings& magnetic);
