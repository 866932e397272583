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

}  // namespace
