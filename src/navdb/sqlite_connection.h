#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>

#include "navdb/sql_row.h"

struct sqlite3;

// A value for a "?" of a statement. A text is not copied.
using SqlValue = std::variant<int32_t, double, std::string_view>;

// What a statement or a connection throws, worded for Diagnostics::Report.
struct SqlError : std::runtime_error {
    SqlError(std::string title, const std::string& text, int code)
        : runtime_error(text), Title(std::move(title)), Code(code) {}

    // Whether the fault lies in the content of the file, and so will not go away.
    bool MeansDamage() const;

    std::string Title;
    int Code;
};

class SqlStatement {
public:
    explicit SqlStatement(sqlite3_stmt* handle) : handle_(handle) {}

    // Rewinds the statement and binds the values in order. Texts must outlive the last step.
    void Bind(std::span<const SqlValue> values);

    // Binds and steps a statement that has no rows to give.
    void Run(std::span<const SqlValue> values);

    // True when there is a row to read.
    bool Step();
    SqlRow Row() const { return SqlRow(handle_.get()); }
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* handle) const;
    };

    std::unique_ptr<sqlite3_stmt, Finalizer> handle_;
};

// One open database file, used by one thread at a time.
class SqliteConnection {
public:
    // Creates the file when there is none.
    explicit SqliteConnection(const std::filesystem::path& file);

    // Once the stop is requested, statements soon fail. The token must outlive the connection.
    void InterruptOn(const std::stop_token& stop);

    void Exec(const std::string& sql, const char* errorTitle = "Error on exec: ");
    SqlStatement Prepare(std::string_view sql, const char* errorTitle = "Error on prepare: ");

    void BeginTransaction();
    void EndTransaction();

    void CreateTable(const std::string& name, const std::string& columnDefinitions);
    void CreateRTreeTable(const std::string& name);
    void DropTable(const std::string& name);
    bool TableExists(std::string_view name);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    void Create(const std::string& sql, const char* errorTitle);

    std::unique_ptr<sqlite3, Closer> handle_;
};
