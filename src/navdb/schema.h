// The tables and indexes of plotwell.db.
#pragma once

#include <string>
#include <string_view>

#include "navdb/data_file.h"
#include "navdb/sqlite_connection.h"

inline constexpr char kCycleTable[] = "AiracCycleInformation";

// All tables but that of the cycle.
void CreateTables(SqliteConnection& connection);
void DropTables(SqliteConnection& connection);

// Those of the tables that the file fills.
void CreateIndexes(SqliteConnection& connection, DataFile file);

// Empties the table of the cycle, so that the file is built anew at the next load.
void RemoveCycleStamp(SqliteConnection& connection);

// From columns listed as "Id INTEGER,Name VARCHAR(20)". The first is the key, and none may be NULL.
std::string DefineColumns(std::string_view columns);
