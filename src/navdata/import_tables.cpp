/*
 * Fills the lookup of leg writers and passes the final writes on to the tables.
 */
#include "navdata/import_tables.h"

#include "navdb/leg_tables.h"

// LegTables must follow the order of LegCode, whose codes start at 1: Of finds code 1 at index 0.
// The pointers stay valid because a deque never moves its elements when it grows at the end.
ImportTables::ImportTables(SqliteConnection& connection) : connection_(connection) {
    for (const LegTable& table : LegTables()) {
        legs_.push_back(&Add(table.Name));
    }
}

void ImportTables::Flush() {
    for (TableWriter& writer : writers_) {
        writer.Flush();
    }
}

void ImportTables::WritePositions(DataFile file) {
    if (file == DataFile::Airports) AirportPosition.Write();
    if (file == DataFile::Navaids) {
        VorPosition.Write();
        NdbPosition.Write();
    }
    if (file == DataFile::Waypoints) WaypointPosition.Write();
}
