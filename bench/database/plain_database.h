#pragma once

#include <memory>
#include <string>

#include "bench/database/plotwell.h"

struct sqlite3;

struct Statement {
    std::string Sql;
    Texts Parameters;
    int Column = 0;  // the one that a gauge is shown
};

// The yardstick for queries: SQLite as it comes. Each statement is compiled, run to its end and
// read as texts.
class PlainDatabase {
public:
    explicit PlainDatabase(const std::string& file);

    Texts Select(const Statement& statement);
    std::string SelectOne(const Statement& statement) { return Select(statement).at(0); }

    // Whether the last statement went through a table, or all of one procedure type in it, instead
    // of seeking its rows.
    bool LastScanned() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    int lastInstructions_ = 0;
};
