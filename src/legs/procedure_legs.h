// From the stored legs of a SID, STAR, approach transition or final approach to their geometry.
#pragma once

#include <optional>
#include <vector>

#include "legs/waypoint_type.h"
#include "navdb/points.h"

class Diagnostics;
class PropertyRegistry;
class SqliteDatabase;

// One leg for each record of SelectLegs. What cannot be computed is reported, and leaves its leg
// with a simpler path or without a point.
LegList ComputeProcedureLegs(const std::vector<LegRecord>& records, const Airport& airport,
                             const SectionStart& start, SqliteDatabase& database,
                             const PropertyRegistry& registry, Diagnostics& diagnostics);
