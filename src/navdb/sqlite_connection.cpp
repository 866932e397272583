#include "navdb/sqlite_connection.h"

#include <sqlite3.h>

#include <array>

namespace {

SqlError LastError(sqlite3* connection, const char* title, const std::string& suffix = "") {
    return {title, std::string("SQL error: ") + sqlite3_errmsg(connection) + suffix,
            sqlite3_errcode(connection)};
}

struct Binder {
    sqlite3_stmt* Statement;
    int Index;

    void operator()(int32_t value) const {
        Check(sqlite3_bind_int(Statement, Index, value), "Error on bind int: ");
    }
    void operator()(double value) const {
        Check(sqlite3_bind_double(Statement, Index, value), "Error on bind double: ");
    }
    void operator()(std::string_view text) const {
        const char* data = text.empty() ? "" : text.data();  // a null pointer would bind NULL
        Check(sqlite3_bind_text64(Statement, Index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8),
              "Error on bind text: ");
    }
    void Check(int result, const char* title) const {
        if (result != SQLITE_OK) throw LastError(sqlite3_db_handle(Statement), title);
    }
};

}  // namespace

bool SqlError::MeansDamage() const {
    return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB;
}

void SqlStatement::Finalizer::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

void SqlStatement::Bind(std::span<const SqlValue> values) {
    Reset();
    int index = 0;
    for (const SqlValue& value : values) {
        std::visit(Binder{handle_.get(), ++index}, value);
    }
}

void SqlStatement::Run(std::span<const SqlValue> values) {
    Bind(values);
    Step();
}

bool SqlStatement::Step() {
    const int result = sqlite3_step(handle_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        throw LastError(sqlite3_db_handle(handle_.get()), "Error on step: ");
    }
    return result == SQLITE_ROW;
}

void SqlStatement::Reset() {
    sqlite3_reset(handle_.get());
}

int SqlStatement::ColumnCount() const {
    return sqlite3_column_count(handle_.get());
}

std::string SqlStatement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(handle_.get(), column);
    return name ? name : "";
}

void SqliteConnection::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(reinterpret_cast<const char*>(file.u8string().c_str()), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(handle);
    if (result != SQLITE_OK) {
        throw SqlError("Error on open database",
                       std::string("Can't open database: ") + sqlite3_errmsg(handle), result);
    }
}

void SqliteConnection::InterruptOn(const std::stop_token& stop) {
    constexpr int kInstructionsPerCheck = 1000;
    const auto isStopped = [](void* token) -> int {
        return static_cast<const std::stop_token*>(token)->stop_requested();
    };
    sqlite3_progress_handler(handle_.get(), kInstructionsPerCheck, isStopped,
                             const_cast<std::stop_token*>(&stop));
}

void SqliteConnection::Exec(const std::string& sql, const char* errorTitle) {
    if (sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw LastError(handle_.get(), errorTitle);
    }
}

SqlStatement SqliteConnection::Prepare(std::string_view sql, const char* errorTitle) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr) != SQLITE_OK) {
        throw LastError(handle_.get(), errorTitle);
    }
    return SqlStatement(statement);
}

void SqliteConnection::BeginTransaction() {
    Exec("BEGIN TRANSACTION", "Error on begin transaction: ");
}

void SqliteConnection::EndTransaction() {
    Exec("END TRANSACTION", "Error on end transaction: ");
}

void SqliteConnection::CreateTable(const std::string& name, const std::string& columnDefinitions) {
    Create("CREATE TABLE IF NOT EXISTS " + name + "(" + columnDefinitions + ");",
           "Error on create Table");
}

void SqliteConnection::CreateRTreeTable(const std::string& name) {
    Create("CREATE VIRTUAL TABLE " + name + " USING rtree(id,minX,maxX,minY,maxY);",
           "Error on create RTree Table");
}

void SqliteConnection::DropTable(const std::string& name) {
    Exec("DROP TABLE IF EXISTS " + name + ";", "Error on drop Table");
}

bool SqliteConnection::TableExists(std::string_view name) {
    SqlStatement statement = Prepare("SELECT 1 FROM sqlite_master WHERE TYPE='table' AND NAME=?;",
                                     "Error on check if table exist: ");
    statement.Bind(std::array{SqlValue(name)});
    return statement.Step();
}

void SqliteConnection::Create(const std::string& sql, const char* errorTitle) {
    if (sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw LastError(handle_.get(), errorTitle, " Query: " + sql);
    }
}
