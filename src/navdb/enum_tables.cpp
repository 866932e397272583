/*
 * Supplies the names, column definitions and rows of the tables that spell out the database's
 * codes. Most are literal lists, while the leg codes are derived from LegTables, so that the
 * importer and this explanation share one source. The numbers have to agree with the enums in the
 * code: AltitudeRestriction::Between is 4, and so is BETWEEN_ALTITUDE_1_AND_ALTITUDE_2.
 */
#include "navdb/enum_tables.h"

#include "navdb/leg_tables.h"

namespace {

// Shared by the tables that pair a number with a name. Those with a letter as key, or with further
// columns, define their own.
constexpr char kNumbered[] = "Id INTEGER,EnumName VARCHAR(32)";

// One row for each leg table, in the order of Id, Code and EnumName: the first is 1, AF,
// CONSTANT_DME_ARC_TO_A_FIX. The texts stay valid after the return because LegTables keeps its
// tables until the program ends.
std::vector<EnumTable::Row> LegCodeRows() {
    std::vector<EnumTable::Row> rows;
    for (const LegTable& table : LegTables()) {
        rows.push_back({static_cast<int32_t>(table.Code), table.Letters, table.EnumName});
    }
    return rows;
}

}  // namespace

// Builds the whole list anew on each call. The values of a row stand in the order of its column
// definitions, and every row needs one for each column. Ids are written out instead of being
// counted, because the segment types start at 1 and the others at 0. In ProcedureTypeEnum, the ids
// 0 to 3 follow the order that ImportTables uses for its procedure writers, so a change to one has
// to be made in the other.
std::vector<EnumTable> EnumTables() {
    return {
        {"CountryCodeEnum",
         "Code VARCHAR(3),Name VARCHAR(32)",
         {{"AAA", "Country name 1"}, {"ABC", "Country name 2"}, {"AC", "Country name 3"}}},
        {"WaypointTypeEnum", "Id INTEGER,Code VARCHAR(2),EnumName VARCHAR(64)", LegCodeRows()},
        {"HoldDistanceTypeEnum",
         kNumbered,
         {{0, "DISTANCE_IN_NAUTICAL_MILES"}, {1, "DISTANCE_IN_SECONDS"}}},
        {"SpeedConstraintEnum",
         kNumbered,
         {{0, "NO_SPEED_RESTRICTION"},
          {1, "ALL_AIRCRAFT"},
          {2, "JETS_ONLY"},
          {3, "TURBOPROP_ONLY"},
          {4, "OTHERS_ONLY"}}},
        {"SpecialWaypoinTypeEnum",
         kNumbered,
         {{0, "NORMAL_WAYPOINT"},
          {1, "INITIAL_APPROACH_FIX"},
          {2, "FINAL_APPROACH_FIX"},
          {3, "MISSED_APPROACH_POINT"}}},
        {"OverflyWaypointEnum", kNumbered, {{0, "FLY_BY_WAYPOINT"}, {1, "OVERFLY_WAYPOINT"}}},
        {"AltitudeConstraintEnum",
         "Id INTEGER,EnumName VARCHAR(48)",
         {{0, "NO_ALTITUDE_RESTRICTION"},
          {1, "AT_ALTITUDE_1"},
          {2, "ABOVE_ALTITUDE_1"},
          {3, "BELOW_ALTITUDE_1"},
          {4, "BETWEEN_ALTITUDE_1_AND_ALTITUDE_2"}}},
        {"TurnDirectionEnum",
         kNumbered,
         {{0, "USE_SHORTEST_TURN"}, {1, "TURN_LEFT"}, {2, "TURN_RIGHT"}}},
        {"ProcedureTypeEnum",
         "Id INTEGER,TableName VARCHAR(32),EnumName VARCHAR(32)",
         {{0, "Sid", "SID_PROCEDURE"},
          {1, "Star", "STAR_PROCEDURE"},
          {2, "ApproachTransition", "APPROACH_TRANSITION_PROCEDURE"},
          {3, "FinalApproach", "FINAL_APPROACH_PROCEDURE"}}},
        {"SurfaceTypeEnum",
         kNumbered,
         {{0, "CONCRETE"}, {1, "ASPHALT_OR_BITUMEN"}, {2, "GRAVEL_CORAL_OR_ICE"}, {3, "OTHER"}}},
        {"RunwayStatusEnum",
         kNumbered,
         {{0, "TAKEOFF_AND_LAND"}, {1, "TAKEOFF_ONLY"}, {2, "LAND_ONLY"}, {3, "CLOSED"}}},
        {"ApproachTypeEnum",
         "Id CHAR(1),EnumName VARCHAR(16)",
         {{"C", "CAT_II_ILS"},
          {"D", "VOR_DME"},
          {"G", "GPS_RNAV"},
          {"I", "ILS"},
          {"N", "NDB_DME"}}},
        {"SidSegmentTypeEnum",
         kNumbered,
         {{1, "RUNWAY_SID_TRANSITION"},
          {2, "SID_TYPE"},
          {3, "SID_ENROUTE_TRANSITION"},
          {4, "RNAV_RUNWAY_SID_TRANSITION"},
          {5, "RNAV_SID"},
          {6, "RNAV_SID_ENROUTE_TRANSITION"}}},
        {"StarSegmentTypeEnum",
         kNumbered,
         {{1, "ENROUTE_STAR_TRANSITION"},
          {2, "STAR_TYPE"},
          {3, "STAR_RUNWAY_TRANSITION"},
          {4, "RNAV_ENROUTE_STAR_TRANSITION"},
          {5, "RNAV_STAR"},
          {6, "RNAV_STAR_RUNWAY_TRANSITION"},
          {7, "ENROUTE_PROFILE_DESCENT_TRANSITION"},
          {8, "PROFILE_DESCENT"},
          {9, "PROFILE_DESCENT_RUNWAY_TRANSITION"}}},
        {"PointTypeEnum",
         "Id CHAR(1),EnumName VARCHAR(32)",
         {{"A", "AIRPORT_POINT_TYPE"},
          {"N", "NDB_POINT_TYPE"},
          {"V", "VOR_POINT_TYPE"},
          {"W", "WAYPOINT_POINT_TYPE"}}},
    };
}
