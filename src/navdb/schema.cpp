#include "navdb/schema.h"

#include "navdb/enum_tables.h"
#include "navdb/leg_tables.h"
#include "platform/fields.h"

namespace {

struct Table {
    std::string Name;
    std::string Columns;  // none for an R*Tree of positions, whose X is the latitude
    std::string ForeignKey;
};

constexpr char kNavaidColumns[] =
    "Id INTEGER,PointType CHAR(1),Identifier VARCHAR(3),Name VARCHAR(20),Frequency REAL,"
    "HasDme INTEGER,Range INTEGER,Latitude REAL,Longitude REAL,Elevation INTEGER,"
    "CountryCode VARCHAR(3),ExcludeFromAutoTune INTEGER";

constexpr char kAirportKey[] = "FOREIGN KEY(AirportId) REFERENCES Airport(Id)";

std::vector<Table> DataTables() {
    return {
        {"Airport",
         "Id INTEGER,PointType CHAR(1),Identifier CHAR(4),Name VARCHAR(20),Latitude REAL,"
         "Longitude REAL,Elevation INTEGER,TransitionAltitude INTEGER,TransitionLevel INTEGER,"
         "LongestRunway INTEGER"},
        {"AirportPosition"},
        {"Runway",
         "RunwayId INTEGER,AirportId INTEGER,idCode VARCHAR(3),Heading INTEGER,Length INTEGER,"
         "Width INTEGER,IlsAvailable INTEGER,IlsFrequency REAL,IlsHeading INTEGER,"
         "ThresholdLatitude REAL,ThresholdLongitude REAL,ElevationAtThreshold INTEGER,"
         "GlideSlopeAngle REAL,ThresholdOverflyingHeight INTEGER,SurfaceType INTEGER,"
         "RunwayStatus INTEGER",
         kAirportKey},
        {"Vor", kNavaidColumns},
        {"VorPosition"},
        {"Ndb", kNavaidColumns},
        {"NdbPosition"},
        {"Waypoint",
         "Id INTEGER,PointType CHAR(1),Identifier VARCHAR(3),Latitude REAL,Longitude REAL,"
         "CountryCode VARCHAR(3)"},
        {"WaypointPosition"},
        {"AtsRoute", "Id INTEGER,RouteIdentifier VARCHAR(4)"},
        {"AtsRouteSegment",
         "SegmentId INTEGER,RouteId INTEGER,Waypoint1Identifier VARCHAR(5),Waypoint1Latitude REAL,"
         "Waypoint1Longitude REAL,Waypoint2Identifier VARCHAR(5),Waypoint2Latitude REAL,"
         "Waypoint2Longitude REAL,InboundCourse INTEGER,OutboundCourse INTEGER,Distance REAL",
         "FOREIGN KEY(RouteId) REFERENCES AtsRoute(Id)"},
        {"Procedure", "id INTEGER,AirportId INTEGER,ProcedureType INTEGER,ProcedureId INTEGER",
         kAirportKey},
        {"Sid",
         "SidId INTEGER,SidIdCode VARCHAR(10),TransitionRunwayID VARCHAR(3),"
         "SidSegmentType INTEGER"},
        {"Star",
         "StarId INTEGER,StarIdCode VARCHAR(10),TransitionRunwayID VARCHAR(3),"
         "StarSegmentType INTEGER"},
        {"ApproachTransition",
         "ApproachId INTEGER,ApproachIdCode VARCHAR(10),RunwayID VARCHAR(3),"
         "TransitionFix VARCHAR(5)"},
        {"FinalApproach",
         "FinalId INTEGER,FinalIdCode VARCHAR(10),RunwayID VARCHAR(3),ApproachType CHAR(1),"
         "MapFixIndex INTEGER"},
        {"WaypointType",
         "WaypointId INTEGER,ProcedureType INTEGER,ProcedureId INTEGER,WaypointType INTEGER,"
         "WaypointIdType INTEGER,AltitudeConstraint INTEGER,FirstAltitude INTEGER,"
         "SecondAltitude INTEGER,SpeedConstraint INTEGER,FirstSpeed INTEGER,SecondSpeed INTEGER,"
         "SpecialWaypointType INTEGER,OverflyWaypointType INTEGER"},
    };
}

Table DescribeLegTable(const LegTable& legTable) {
    constexpr const char* kTypes[] = {" VARCHAR(5)", " INTEGER", " REAL"};
    Table table{std::string(legTable.Name), "WTId INTEGER"};
    for (const LegColumn& column : legTable.Columns) {
        table.Columns.append(",").append(column.Name).append(kTypes[column.Member.index()]);
    }
    return table;
}

std::vector<Table> AllTables() {
    std::vector<Table> tables;
    for (const EnumTable& table : EnumTables()) {
        tables.push_back({table.Name, table.Columns});
    }
    std::ranges::move(DataTables(), std::back_inserter(tables));
    std::ranges::transform(LegTables(), std::back_inserter(tables), DescribeLegTable);
    return tables;
}

struct Index {
    DataFile File;
    const char* Definition;
};

constexpr Index kIndexes[] = {
    {DataFile::Airports, "Airport_IcaoCode_Index ON Airport(Identifier)"},
    {DataFile::Airports, "Runway_IdCode_Index ON Runway(IdCode)"},
    {DataFile::Airports, "Runway_AirportId_Index ON Runway(AirportId)"},
    {DataFile::Airports, "Procedure_ProcedureType_Index ON Procedure(ProcedureType)"},
    {DataFile::Airports, "Procedure_ProcedureId_Index ON Procedure(ProcedureId)"},
    {DataFile::Airports, "Sid_SidIdCode_Index ON Sid(SidIdCode)"},
    {DataFile::Airports, "Sid_TransitionRunwayId_Index ON Sid(TransitionRunwayId)"},
    {DataFile::Airports, "WaypointType_ProcedureType_Index ON WaypointType(ProcedureType)"},
    {DataFile::Airports, "WaypointType_ProcedureId_Index ON WaypointType(ProcedureId)"},
    {DataFile::Airports, "WaypointType_WaypointType_Index ON WaypointType(WaypointType)"},
    {DataFile::Airports, "WaypointIdType_WaypointType_Index ON WaypointType(WaypointIdType)"},
    {DataFile::Navaids, "Vor_Identifier_Index ON Vor(Identifier)"},
    {DataFile::Navaids, "Ndb_Identifier_Index ON Ndb(Identifier)"},
    {DataFile::Waypoints, "Waypoint_Identifier_Index ON Waypoint(Identifier)"},
    {DataFile::Airways, "AtsRoute_RouteIdentifier_Index ON AtsRoute(RouteIdentifier)"},
    {DataFile::Airways,
     "AtsRouteSegment_Waypoint1Identifier_Index ON AtsRouteSegment(Waypoint1Identifier)"},
    {DataFile::Airways,
     "AtsRouteSegment_Waypoint2Identifier_Index ON AtsRouteSegment(Waypoint2Identifier)"},
};

}  // namespace

void CreateTables(SqliteConnection& connection) {
    for (const Table& table : AllTables()) {
        if (table.Columns.empty()) {
            connection.CreateRTreeTable(table.Name);
            continue;
        }
        std::string definitions = DefineColumns(table.Columns);
        if (!table.ForeignKey.empty()) definitions.append(",").append(table.ForeignKey);
        connection.CreateTable(table.Name, definitions);
    }
}

void DropTables(SqliteConnection& connection) {
    for (const Table& table : AllTables()) {
        connection.DropTable(table.Name);
    }
}

void CreateIndexes(SqliteConnection& connection, DataFile file) {
    for (const Index& index : kIndexes) {
        if (index.File != file) continue;
        connection.Exec(std::string("CREATE INDEX ") + index.Definition + ";");
    }
}

void RemoveCycleStamp(SqliteConnection& connection) {
    if (connection.TableExists(kCycleTable)) connection.Exec("DELETE FROM AiracCycleInformation;");
}

std::string DefineColumns(std::string_view columns) {
    Fields fields(columns);
    std::string definitions = std::string(fields.Text()) + " PRIMARY KEY NOT NULL";
    for (std::string_view column = fields.Text(); !column.empty(); column = fields.Text()) {
        definitions.append(",").append(column).append(" NOT NULL");
    }
    return definitions;
}
