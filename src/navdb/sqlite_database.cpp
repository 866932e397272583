#include "navdb/sqlite_database.h"

#include "navdb/schema.h"
#include "navdb/visit_rows.h"
#include "properties/diagnostics.h"

void SqliteDatabase::Open(SqliteConnection connection) {
    connection_ = std::move(connection);
    ready_.store(true, std::memory_order_release);
}

void SqliteDatabase::Close() {
    if (!ready_.exchange(false)) return;
    statements_.clear();
    connection_.reset();
}

bool SqliteDatabase::ExecuteSelect(std::string_view sql, SqlParameters parameters,
                                   const std::function<bool(SqlRow&)>& visit) {
    if (diagnostics_.IsLogging()) diagnostics_.PrintLog(std::string(sql) + ";");
    if (!IsReady()) return false;
    try {
        StatementCache::node_type entry = TakeStatement(sql);
        entry.mapped().Bind(parameters);
        VisitRows(entry.mapped(), diagnostics_, visit);
        statements_.insert(std::move(entry));
        return true;
    } catch (const SqlError& error) {
        if (error.MeansDamage()) CondemnFile();
        diagnostics_.Report("Error on select: ", error.what());
        return false;
    }
}

// A running statement is out of the cache, so that a reader can run the same query again.
SqliteDatabase::StatementCache::node_type SqliteDatabase::TakeStatement(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        found = statements_.emplace(sql, connection_->Prepare(sql)).first;
    }
    return statements_.extract(found);
}

// Without its cycle the file is built anew at the next start. Until then the flight goes on with
// what can still be read.
void SqliteDatabase::CondemnFile() {
    try {
        RemoveCycleStamp(*connection_);
    } catch (const SqlError& error) {
        diagnostics_.Report(error.Title, error.what());
    }
}
