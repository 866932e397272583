/*
 * Keeps the row that tells which data cycle a database was built from. Writing creates the table
 * and adds the row, reading answers the highest composite cycle, and removing empties the table
 * but leaves it in place. A missing table and an empty one therefore read alike, as no stamp.
 */
#include "navdb/cycle_stamp.h"

#include "navdb/schema.h"
#include "navdb/table_writer.h"

namespace {

constexpr char kTable[] = "AiracCycleInformation";

// Part of the file format, whichever SQLite is linked in.
constexpr char kSqliteVersion[] = "3.19.3";
// The same version as SQLite counts it, 3 * 1000000 + 19 * 1000 + 3, so the two constants change
// together.
constexpr int32_t kSqliteVersionNumber = 3019003;

}  // namespace

void WriteCycleStamp(SqliteConnection& connection, const CycleInfo& cycle) {
    connection.CreateTable(
        kTable,
        DefineColumns("CompositeCycle REAL,CurrentCycle INTEGER,CycleVersion INTEGER,"
                      "VellmoraGeneratorVersion INTEGER,CycleFrom CHAR(10),CycleTo CHAR(10),"
                      "SqliteVersion VARCHAR(16),SqliteVersionNumber INTEGER"));
    // In the order of the columns above, since the INSERT names none.
    const SqlValue row[] = {cycle.Composite(), cycle.Cycle, cycle.Version,  kGeneratorVersion,
                            cycle.From,        cycle.To,    kSqliteVersion, kSqliteVersionNumber};
    TableWriter writer(connection, kTable);
    writer.Insert(row);
    // A single row does not fill a batch, so without this it would stay in the writer.
    writer.Flush();
}

std::optional<double> ReadCycleStamp(SqliteConnection& connection) {
    if (!connection.TableExists(kTable)) return std::nullopt;
    SqlStatement newest = connection.Prepare(
        "SELECT CompositeCycle FROM AiracCycleInformation ORDER BY CompositeCycle DESC;",
        "Error on select: ");
    return newest.Step() ? std::optional(newest.Row().Real()) : std::nullopt;
}

void RemoveCycleStamp(SqliteConnection& connection) {
    if (connection.TableExists(kTable)) connection.Exec("DELETE FROM AiracCycleInformation;");
}
