// Each takes all the columns of its table, as `SELECT Airport.*` gives them.
#pragma once

#include "navdb/points.h"
#include "navdb/sql_row.h"

Airport ReadAirport(SqlRow& row);
Navaid ReadNavaid(SqlRow& row);
Waypoint ReadWaypoint(SqlRow& row);
RunwayRecord ReadRunway(SqlRow& row);
