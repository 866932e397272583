// The nearest search narrows its box before it reads any point, and must answer as if it did not.
// The box reaches as far east and west as north and south, and across 180°.
#include "geo/point_lat_lon.h"
#include "platform/numbers.h"
#include "tests/support/load_test.h"

namespace {

class NearestQueriesTest : public LoadTest {
protected:
    // The identifiers of all the matches, in their order, one a line.
    std::string Matches() {
        std::string found;
        for (int index = 0; index < Number("IcaoSearchMatchedIcaosNumber"); ++index) {
            Set("IcaoSearchMatchedIcao", index);
            found += (index > 0 ? "\n" : "") + Text("IcaoSearchCurrentIcao");
        }
        return found;
    }

    void SearchAround(PointLatLon centre, double range) {
        Set("IcaoSearchLatitude", centre.latitude);
        Set("IcaoSearchLongitude", centre.longitude);
        Set("IcaoSearchRange", range);
        Set("IcaoSearchNearest", 1);
    }
};

TEST_F(NearestQueriesTest, AnswersAsThePlainStatement) {
    // A shuffled grid across 180° at 60° N, so that many points are equally far, north and south;
    // there single precision is coarse. Some points are nudged by less than that precision.
    std::string waypoints;
    for (int i = 0; i < 121; ++i) {
        const int cell = i * 37 % 121;
        const double longitude = 179 + cell % 11 * 0.17 + i % 3 * 1e-6;
        waypoints += "W" + std::to_string(i) + "," + FormatFixed(59.5 + cell / 11 * 0.1) + "," +
                     FormatFixed(longitude > 180 ? longitude - 360 : longitude) + ",XX\n";
    }
    WriteFile(kNavData / "waypoints.txt", waypoints);
    Load();
    Set("IcaoSearchStartCursor", "W");

    for (const int limit : {-1, 0, 1, 2, 3, 4, 7, 12, 20, 50, 89, 90, 500}) {
        Set("IcaoSearchLimit", limit);
        SearchAround({59.9999996, 179.93}, 54);
        EXPECT_EQ(
            Matches(),
            Query("SELECT Identifier FROM Waypoint WHERE Id IN (SELECT Id FROM"
                  " WaypointPosition WHERE minX >= 59.55 AND maxX <= 60.45 AND (minY >= 179.03"
                  " OR maxY <= -179.17)) ORDER BY abs(Latitude - 60) + 0.5 * min(abs(Longitude"
                  " - 179.93), 360 - abs(Longitude - 179.93)) LIMIT " +
                  std::to_string(limit)))
            << limit;
    }
    EXPECT_EQ(Number("IcaoSearchMatchedIcaosNumber"), 90);
}

// Airports around 60° N, where a degree of longitude is 30 NM, and waypoints near 180° at 17° S,
// where it is 57.4 NM. In NM from the centres: XEST 24 east, XNOR 30 north, XWST 42 west, XSTH 45
// south, XFAR 54 east. From 179.9° E: DATEL 8.3, ACRSA 17.2 across 180°, WESTA 23.0, NORTA 30.1,
// ACRSB 43.1 across, ACRSC 57.4 across. POLAR lies 41.9 NM from 89.5° N, 0°, beyond the pole.
TEST_F(NearestQueriesTest, ReachesAsFarEastAndWestAsNorthAndSouth) {
    InstallNavData(PROJECT_ROOT "/tests/navdb/far_places");
    Load();
    struct Case {
        const char* Cursor;
        PointLatLon Centre;
        double Range;
        int Limit;
        int Sort;
        const char* Found;
    };
    // Unsorted, each degree of longitude counts for its cosine.
    const Case cases[] = {
        {"A", {60, 10}, 100, 100, 0, "XEST\nXNOR\nXWST\nXSTH"},
        {"A", {60, 10}, 100, 1, 0, "XEST"},
        {"A", {60, 10}, 200, 100, 0, "XEST\nXNOR\nXWST\nXSTH\nXFAR"},
        {"W", {-17, 179.9}, 100, 100, 0, "DATEL\nACRSA\nWESTA\nNORTA\nACRSB"},
        {"W", {-17, 179.9}, 100, 3, 0, "DATEL\nACRSA\nWESTA"},
        {"W", {-17, 179.5}, 100, 1, 0, "WESTA"},
        {"W", {-17, -179.9}, 100, 100, 0, "ACRSA\nDATEL\nACRSB\nWESTA\nNORTA\nACRSC"},
        {"W", {-17, -179.9}, 100, 100, 1, "ACRSA\nDATEL\nACRSB\nNORTA\nWESTA\nACRSC"},
        {"W", {89.5, 0}, 100, 100, 0, "POLAR"},
    };
    for (const Case& c : cases) {
        Set("IcaoSearchStartCursor", c.Cursor);
        Set("IcaoSearchLimit", c.Limit);
        Set("IcaoSearchSort", c.Sort);
        SearchAround(c.Centre, c.Range);
        EXPECT_EQ(Matches(), c.Found) << c.Centre.latitude << " " << c.Centre.longitude << " range "
                                      << c.Range << " limit " << c.Limit << " sort " << c.Sort;
    }
}

// Rings of points 0.1 NM inside half the range, a point every 15°: on the equator, at London, far
// north and south, and across 180°. At 82° N two of them lie further east and west than 100 NM
// along the centre's parallel reach.
TEST_F(NearestQueriesTest, MissesNothingWithinHalfTheRange) {
    struct Ring {
        PointLatLon Centre;
        double Range;
    };
    const Ring rings[] = {{{0, 0}, 100},    {{51.5, -0.5}, 100}, {{70, 25}, 100},
                          {{82, -60}, 200}, {{-80, 120}, 100},   {{-17, 179.9}, 100}};
    std::string waypoints;
    int count = 0;
    for (const Ring& ring : rings) {
        for (int bearing = 0; bearing < 360; bearing += 15) {
            const PointLatLon point =
                PointLatLon::FromBearingDistance(ring.Centre, bearing, ring.Range / 2 - 0.1);
            waypoints += "R" + std::to_string(++count) + "," + FormatFixed(point.latitude) + "," +
                         FormatFixed(point.longitude) + ",XX\n";
        }
    }
    WriteFile(kNavData / "waypoints.txt", waypoints);
    Load();
    Set("IcaoSearchStartCursor", "W");
    Set("IcaoSearchLimit", -1);
    for (const Ring& ring : rings) {
        SearchAround(ring.Centre, ring.Range);
        EXPECT_EQ(Number("IcaoSearchMatchedIcaosNumber"), 24) << ring.Centre.latitude;
    }
}

}  // namespace
