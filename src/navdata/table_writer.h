#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "navdb/sqlite_connection.h"

// Fills one table. Rows are collected and inserted many to a statement, which costs SQLite far less
// than one by one; the last of them are written by Flush.
class TableWriter {
public:
    TableWriter(SqliteConnection& connection, std::string_view table)
        : connection_(connection), table_(table) {}

    // A row with a value for every column.
    void Insert(std::span<const SqlValue> row);

    // A row whose key is the next id, counted from 1, with values for the other columns. Answers
    // that id.
    int32_t Append(std::span<const SqlValue> values);
    int32_t Append(std::initializer_list<SqlValue> values) { return Append(std::span(values)); }

    // 0 before the first row.
    int32_t LastId() const { return lastId_; }

    void Flush();

private:
    void Collect(std::optional<int32_t> id, std::span<const SqlValue> values);
    SqlStatement PrepareInsert(size_t rows);

    SqliteConnection& connection_;
    std::string table_;
    int32_t lastId_ = 0;
    size_t columnCount_ = 0;
    std::vector<SqlValue> cells_;
    std::vector<std::string> texts_;  // what the text cells point to, by cell
    std::optional<SqlStatement> batchInsert_;
};
