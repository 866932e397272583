// The stored legs of terminal procedures, and the stations that they refer to.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "geo/point_lat_lon.h"
#include "navdb/leg_tables.h"
#include "navdb/procedure_type.h"

class SqliteDatabase;

// The numbers are those of the database.
enum class AltitudeRestriction : int32_t { None, At, Above, Below, Between };

struct LegRecord {
    int32_t Id = 0;  // in the database, where no other leg has it
    LegCode Code = LegCode::AF;
    AltitudeRestriction AltitudeConstraint = AltitudeRestriction::None;
    int32_t FirstAltitude = 0;   // feet; 0 for none
    int32_t SecondAltitude = 0;  // the other end of a window between two altitudes
    int32_t FirstSpeed = 0;      // knots; 0 for none
    LegDetails Details;
};

// The legs of the given procedure parts, one part after the other, each in flight order. The id 0
// adds nothing, and neither does a leg whose details are missing.
std::vector<LegRecord> SelectLegs(SqliteDatabase& database, ProcedureType type,
                                  std::initializer_list<int32_t> procedureIds);

// Every navaid of that name: the VORs and then the NDBs, each with the nearest first.
std::vector<PointLatLon> SelectNavaidPositions(SqliteDatabase& database,
                                               std::string_view identifier, PointLatLon reference);

// The same for the waypoints of that name.
std::vector<PointLatLon> SelectWaypointPositions(SqliteDatabase& database,
                                                 std::string_view identifier,
                                                 PointLatLon reference);
