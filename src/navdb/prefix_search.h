#pragma once

#include <functional>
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

// The first value, in byte order, that is LIKE `typed` + "%" and that `accept` takes. LIKE ignores
// case and the index does not, so SQLite would read the whole index; this seeks from one spelling
// of the prefix to the next.
std::optional<std::string> FindFirstWithPrefix(
    SqliteDatabase& database, IndexedColumn column, std::string_view typed,
    const std::function<bool(const std::string&)>& accept = {});

// The ways in which the column's values spell `typed`, up to its first wildcard. Each is the start
// of one range of the index, and the ranges hold every value that is LIKE `typed` + "%".
std::vector<std::string> FindSpellings(SqliteDatabase& database, IndexedColumn column,
                                       std::string_view typed);
