/*
 * Runs a prepared query row by row, handing each row to the visitor until the rows end or the
 * visitor answers false.
 */
#include "navdb/visit_rows.h"

#include "navdb/sqlite_connection.h"
#include "properties/diagnostics.h"

namespace {

void LogColumns(const SqlStatement& statement, Diagnostics& diagnostics) {
    diagnostics.PrintLog("columns:");
    for (int column = 0; column < statement.ColumnCount(); ++column) {
        diagnostics.PrintLog(statement.ColumnName(column));
    }
    diagnostics.PrintLog("rows: ");
}

void LogRow(const SqlStatement& statement, Diagnostics& diagnostics) {
    for (int column = 0; column < statement.ColumnCount(); ++column) {
        SqlRow cell = statement.Row().Skip(column);
        // A null cell leaves no entry, so the logged values of a row can be fewer than its
        // columns.
        if (!cell.IsNull()) diagnostics.PrintLog(cell.Text());
    }
}

}  // namespace

void VisitRows(SqlStatement& statement, Diagnostics& diagnostics,
               const std::function<bool(SqlRow&)>& visit) {
    // Asked once, so one run is logged wholly or not at all.
    const bool logging = diagnostics.IsLogging();
    if (logging) LogColumns(statement, diagnostics);
    while (statement.Step()) {
        if (logging) LogRow(statement, diagnostics);
        if (SqlRow row = statement.Row(); !visit(row)) break;
    }
    // Reached after an early stop too, so the statement can be run again.
    statement.Reset();
}
