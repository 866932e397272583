#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SqliteDatabase;

// A text column with an index of its own.
struct IndexedColumn {
    std::string_view Table;
    std::string_view Name;
};

// Whether the value is LIKE `typed` + "%": case is ignored, and "_" and "%" are wildcards.
bool HasPrefix(const std::string& value, std::string_view typed);

// The first value with that prefix, in byte order. LIKE ignores case and the index does not, so
// SQLite would read the whole index; this seeks from one spelling of the prefix to the next.
std::optional<std::string> FindFirstWithPrefix(SqliteDatabase& database, IndexedColumn column,
                                               std::string_view typed);

// The ways in which the column's values spell `typed`, up to its first wildcard. Each is the start
// of one range of the index, and the ranges hold every value that is LIKE `typed` + "%".
std::vector<std::string> FindSpellings(SqliteDatabase& database, IndexedColumn column,
                                       std::string_view typed);
