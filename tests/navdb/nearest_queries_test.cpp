// The nearest search narrows its square before it reads any point, and must answer as if it did
// not.
#include "platform/numbers.h"
#include "tests/support/load_test.h"

namespace {

using NearestQueriesTest = LoadTest;

TEST_F(NearestQueriesTest, AnswersAsThePlainStatement) {
    // A shuffled grid, so that many points are equally far; far east, where single precision is
    // coarse; and some points nudged by less than that precision.
    std::string waypoints;
    for (int i = 0; i < 121; ++i) {
        const int cell = i * 37 % 121;
        const int row = cell / 11;
        waypoints += "W" + std::to_string(i) + "," + FormatFixed(-0.5 + row * 0.1) + "," +
                     FormatFixed(170 + cell % 11 * 0.1 + i % 3 * 1e-6) + ",NZ\n";
    }
    WriteFile(kNavData / "waypoints.txt", waypoints);
    Load();
    Set("IcaoSearchStartCursor", "W");
    Set("IcaoSearchLatitude", -0.1000004);
    Set("IcaoSearchLongitude", 170.5);
    Set("IcaoSearchRange", 54);

    for (const int limit : {-1, 0, 1, 2, 3, 4, 7, 12, 20, 50, 80, 81, 500}) {
        Set("IcaoSearchLimit", limit);
        Set("IcaoSearchNearest", 1);
        std::string found;
        for (int index = 0; index < Number("IcaoSearchMatchedIcaosNumber"); ++index) {
            Set("IcaoSearchMatchedIcao", index);
            found += (index > 0 ? "\n" : "") + Text("IcaoSearchCurrentIcao");
        }
        EXPECT_EQ(
            found,
            Query("SELECT Identifier FROM Waypoint WHERE Id IN (SELECT Id FROM"
                  " WaypointPosition WHERE minX >= -0.55 AND maxX <= 0.35 AND minY >= 170.05"
                  " AND maxY <= 170.95) ORDER BY abs(Latitude - -0.1) + abs(Longitude - 170.5)"
                  " LIMIT " +
                  std::to_string(limit)))
            << limit;
    }
    EXPECT_EQ(Number("IcaoSearchMatchedIcaosNumber"), 81);
}

}  // namespace
