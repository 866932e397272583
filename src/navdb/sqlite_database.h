#pragma once

#include <atomic>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "navdb/sqlite_connection.h"

class Diagnostics;

using SqlParameters = std::initializer_list<SqlValue>;

// The navigation database as the gauges see it: every query answers empty until the loader has
// handed a connection over, and a query that fails is reported and answers empty too.
//
//     database.Select("SELECT Identifier, Latitude, Longitude FROM Vor WHERE Range > ?", {range},
//                     [](SqlRow& row) { return Fix{row.Text(), row.Position()}; });
//
// Each distinct text is compiled once and kept, so values belong in the parameters. A reader may
// run further queries.
class SqliteDatabase {
public:
    template <typename Reader>
    using RecordOf = std::invoke_result_t<Reader, SqlRow&>;

    explicit SqliteDatabase(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

    // The loader's hand-over, and the only call that another thread than the host's may make. The
    // database must be closed.
    void Open(SqliteConnection connection);
    void Close();
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }

    // What `read` makes of each row.
    template <typename Reader>
    std::vector<RecordOf<Reader>> Select(std::string_view sql, SqlParameters parameters,
                                         Reader read) {
        std::vector<RecordOf<Reader>> records;
        const bool complete = ExecuteSelect(sql, parameters, [&](SqlRow& row) {
            records.push_back(std::invoke(read, row));
            return true;
        });
        if (!complete) records.clear();
        return records;
    }

    // What `read` makes of the first row, if there is one.
    template <typename Reader>
    std::optional<RecordOf<Reader>> SelectFirst(std::string_view sql, SqlParameters parameters,
                                                Reader read) {
        std::optional<RecordOf<Reader>> record;
        ExecuteSelect(sql, parameters, [&](SqlRow& row) {
            record = std::invoke(read, row);
            return false;
        });
        return record;
    }

    // Shows `visit` the rows for as long as it answers true. False when the query could not be run
    // that far.
    bool ExecuteSelect(std::string_view sql, SqlParameters parameters,
                       const std::function<bool(SqlRow&)>& visit);

private:
    using StatementCache = std::map<std::string, SqlStatement, std::less<>>;

    StatementCache::node_type TakeStatement(std::string_view sql);
    void CondemnFile();

    Diagnostics& diagnostics_;
    std::optional<SqliteConnection> connection_;
    StatementCache statements_;
    std::atomic<bool> ready_ = false;
};
