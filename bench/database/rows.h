// The rows of the benchmark that need no screen, group by group.
#pragma once

#include "bench/database/plain_database.h"
#include "bench/database/plotwell.h"
#include "bench/table.h"
#include "navdb/sqlite_database.h"
#include "properties/diagnostics.h"

// Three ways into the one database file.
struct Contestants {
    Contestants() {
        Module.PrepareFlight();
        Queries.Open(SqliteConnection(kDatabaseFile));
    }

    Plotwell Module;
    PlainDatabase Plain{kDatabaseFile};

    // For the queries that no property runs without other work.
    PropertyRegistry Registry;
    Diagnostics Reports{Registry};
    SqliteDatabase Queries{Reports};
};

inline constexpr int kQueryRounds = 21;

// Leaves an up-to-date database behind.
void AddLoadRows(Table& table);

void AddCompletionRows(Table& table, Contestants& contestants);
void AddListRows(Table& table, Contestants& contestants);
void AddPlanRow(Table& table, Contestants& contestants);
void AddNearestRows(Table& table, Contestants& contestants);
