/*
 * Runs SQL on a read-only SQLite connection and hands back one chosen column of the result as
 * texts. Each Select compiles, binds, steps and finalizes its own statement, and leaves behind the
 * number of virtual machine steps, from which LastScanned judges that statement.
 */
#include "bench/database/plain_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

sqlite3* Open(const std::string& file) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    return connection;
}

Texts ReadRow(sqlite3_stmt* statement) {
    Texts cells;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // SQL NULL comes as a null pointer and becomes an empty text.
        const unsigned char* text = sqlite3_column_text(statement, column);
        cells.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return cells;
}

}  // namespace

PlainDatabase::PlainDatabase(const std::string& file) : connection_(Open(file), sqlite3_close) {}

Texts PlainDatabase::Select(const Statement& statement) {
    sqlite3_stmt* handle = nullptr;
    sqlite3_prepare_v2(connection_.get(), statement.Sql.c_str(), -1, &handle, nullptr);
    if (!handle) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    int index = 0;
    for (const std::string& parameter : statement.Parameters) {
        sqlite3_bind_text(handle, ++index, parameter.c_str(), -1, SQLITE_STATIC);
    }
    Texts shown;
    while (sqlite3_step(handle) == SQLITE_ROW) {
        shown.push_back(ReadRow(handle).at(statement.Column));
    }
    // The counter belongs to the statement, so it is read before finalizing. The loop also ends
    // when a step fails, and sqlite3_finalize then returns that error.
    lastInstructions_ = sqlite3_stmt_status(handle, SQLITE_STMTSTATUS_VM_STEP, 0);
    if (sqlite3_finalize(handle) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }
    return shown;
}

// Seeks take some hundred instructions, and the shortest scan of a world cycle over 100,000.
bool PlainDatabase::LastScanned() const {
    return lastInstructions_ > 30'000;
}
