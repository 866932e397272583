#include "navdb/leg_queries.h"

#include "navdb/sqlite_database.h"
#include "properties/diagnostics.h"
#include "tests/support/gauge_test.h"

namespace {

class LegQueries : public GaugeTest {
protected:
    LegQueries() {
        LoadSampleRegion();
        Database.Open(SqliteConnection("VellmoraNavigraph/plotwell.db"));
    }

    PropertyRegistry Registry;
    Diagnostics Reports{Registry};
    SqliteDatabase Database{Reports};
};

TEST_F(LegQueries, GiveTheRowsOfThePlainStatement) {
    using Row = std::pair<LegCode, int32_t>;
    const std::string part =
        "SELECT * FROM WaypointType WHERE ProcedureType == ?1 AND ProcedureId == ?";
    const std::string plain = part + " UNION ALL " + part + " UNION ALL " + part;
    for (int32_t type = 0; type < 4; ++type) {
        std::vector<Row> rows;
        for (const LegRecord& leg :
             SelectLegs(Database, static_cast<ProcedureType>(type), {4, 0, 2})) {
            rows.emplace_back(leg.Code, leg.FirstAltitude);
        }
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(rows, Database.Select(plain, {type, 4, 0, 2}, [](SqlRow& row) {
            return Row{static_cast<LegCode>(row.Skip(3).Int()), row.Skip(2).Int()};
        }));
    }
}

TEST_F(LegQueries, SkipALegWithoutDetailsAndReadTheNext) {
    // The first SID is a CA leg and a left turn direct to KELDA.
    for (const char* damage : {"UPDATE WaypointType SET WaypointIdType = 0 WHERE WaypointId = 1",
                               "UPDATE WaypointType SET WaypointType = 24 WHERE WaypointId = 1"}) {
        Database.Select(damage, {}, &SqlRow::Int);
        const std::vector<LegRecord> legs = SelectLegs(Database, ProcedureType::Sid, {1});
        ASSERT_EQ(legs.size(), 1);
        EXPECT_EQ(legs[0].Details.WaypointCodeId, "KELDA");
        EXPECT_EQ(legs[0].Details.TurnDirection, 1);
        EXPECT_EQ(legs[0].AltitudeConstraint, AltitudeRestriction::Above);
    }
}

TEST_F(LegQueries, PutTheNearestNamesakeFirstFarNorthAndAcross180Degrees) {
    // At 60 N a degree of longitude is 30 NM, and across 180° the short way round is 0.2 degrees.
    struct Case {
        PointLatLon Reference;
        PointLatLon Nearer;   // by distance on the globe
        PointLatLon Farther;  // by the plain differences in degrees, the nearer
    } cases[] = {
        {{60, 10}, {60, 13}, {62, 10}},               // 90 NM east against 120 NM north
        {{-17, 179.9}, {-17, -179.9}, {-17, 178.6}},  // 11.5 NM against 74.7 NM
    };
    int id = 1000;
    for (const auto& [reference, nearer, farther] : cases) {
        const std::string name = "Z" + std::to_string(id);
        for (const PointLatLon position : {farther, nearer}) {
            // A copy of a row of the sample region with a new name and position.
            for (const char* copy : {"INSERT INTO Vor SELECT ?1, PointType, ?2, Name, Frequency, "
                                     "HasDme, Range, ?3, ?4, "
                                     "Elevation, CountryCode, ExcludeFromAutoTune FROM Vor LIMIT 1",
                                     "INSERT INTO Waypoint SELECT ?1, PointType, ?2, ?3, ?4, "
                                     "CountryCode FROM Waypoint "
                                     "LIMIT 1"}) {
                Database.Select(copy, {++id, name, position.latitude, position.longitude},
                                &SqlRow::Int);
            }
        }
        for (const auto& positions : {SelectNavaidPositions(Database, name, reference),
                                      SelectWaypointPositions(Database, name, reference)}) {
            ASSERT_EQ(positions.size(), 2) << name;
            EXPECT_EQ(positions[0], nearer) << name;
            EXPECT_EQ(positions[1], farther) << name;
        }
    }
}

}  // namespace
