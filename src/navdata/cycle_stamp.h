// The row of AiracCycleInformation is the last thing that a build writes, so it also vouches that
// the file is complete.
#pragma once

#include <optional>

#include "navdata/cycle_info.h"

class Diagnostics;
class SqliteConnection;

void WriteCycleStamp(SqliteConnection& connection, const CycleInfo& cycle);

// The composite cycle.
std::optional<double> ReadCycleStamp(SqliteConnection& connection, Diagnostics& diagnostics);
