/*
 * Writes and reads the row that records which cycle a database was built from. The composite
 * number combines cycle, version and generator version, so a single comparison tells whether a
 * file matches: cycle 2401 with version 1 and generator 2 gives 240100010002.
 */
#include "navdata/cycle_stamp.h"

#include "navdata/table_writer.h"
#include "navdb/schema.h"
#include "navdb/visit_rows.h"
#include "properties/diagnostics.h"

namespace {

// Part of the file format, whichever SQLite is linked in.
constexpr char kSqliteVersion[] = "3.19.3";
// Major * 1000000 + minor * 1000 + patch, so it must change together with the text above.
constexpr int32_t kSqliteVersionNumber = 3019003;

}  // namespace

void WriteCycleStamp(SqliteConnection& connection, const CycleInfo& cycle) {
    connection.CreateTable(
        kCycleTable,
        DefineColumns("CompositeCycle REAL,CurrentCycle INTEGER,CycleVersion INTEGER,"
                      "VellmoraGeneratorVersion INTEGER,CycleFrom CHAR(10),CycleTo CHAR(10),"
                      "SqliteVersion VARCHAR(16),SqliteVersionNumber INTEGER"));
    // In the order of the columns defined above.
    const SqlValue row[] = {cycle.Composite(), cycle.Cycle, cycle.Version,  kGeneratorVersion,
                            cycle.From,        cycle.To,    kSqliteVersion, kSqliteVersionNumber};
    TableWriter writer(connection, kCycleTable);
    writer.Insert(row);
    // Writes out a row that is still waiting in the writer.
    writer.Flush();
}

std::optional<double> ReadCycleStamp(SqliteConnection& connection, Diagnostics& diagnostics) {
    constexpr char kNewestFirst[] =
        "SELECT CompositeCycle FROM AiracCycleInformation ORDER BY CompositeCycle DESC;";
    // Without the table there is no stamp to read. An empty table gives the same result, as stamp
    // is then never set.
    if (!connection.TableExists(kCycleTable)) return std::nullopt;
    diagnostics.PrintLog(kNewestFirst);
    SqlStatement statement = connection.Prepare(kNewestFirst, "Error on select: ");
    std::optional<double> stamp;
    // The highest stamp comes first, and it is the only row wanted.
    VisitRows(statement, diagnostics, [&](SqlRow& row) {
        stamp = row.Real();
        return false;
    });
    return stamp;
}
