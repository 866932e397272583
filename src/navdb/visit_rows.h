#pragma once

#include <functional>

class Diagnostics;
class SqlRow;
class SqlStatement;

// Shows `visit` the rows of a query for as long as it answers true, and then rewinds the query. The
// names of the columns and the cells go to the debug log.
void VisitRows(SqlStatement& statement, Diagnostics& diagnostics,
               const std::function<bool(SqlRow&)>& visit);
