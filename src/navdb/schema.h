// The tables and indexes of plotwell.db.
#pragma once

#include <string>
#include <string_view>

#include "navdb/data_file.h"
#include "navdb/sqlite_connection.h"

// All tables but that of the cycle.
void CreateTables(SqliteConnection& connection);
void DropTables(SqliteConnection& connection);

// Those of the tables that the file fills.
void CreateIndexes(SqliteConnection& connection, DataFile file);

// From columns listed as "Id INTEGER,Name VARCHAR(20)". The first is the key, and none may be NULL.
std::string DefineColumns(std::string_view columns);
