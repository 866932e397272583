#pragma once

#include <vector>

#include "navdb/sqlite_connection.h"

// A table that explains a code to whoever opens the database. The module never reads it.
struct EnumTable {
    using Row = std::vector<SqlValue>;

    const char* Name;
    const char* Columns;
    std::vector<Row> Rows;
};

std::vector<EnumTable> EnumTables();
