/*
 * Fills one R*Tree through PositionWriter and another by plain inserts of the same points, then
 * compares them by SQLite's own check and by equal queries. Append() takes no id, so the points
 * have to come in the order of their ids, from 1 on. Write() follows the last of them, still
 * inside the transaction.
 */
#include "navdata/position_writer.h"

#include <random>

#include "tests/support/load_test.h"

namespace {

TEST(PositionWriterTest, MakesATreeThatAnswersLikeOneFilledBySqlite) {
    const ScratchFolder scratch;
    std::mt19937 random;
    std::uniform_real_distribution<double> degrees(-90, 90);
    // A node holds 51 cells: trees of one, two and three levels, full and just begun.
    for (const int32_t count : {0, 1, 51, 52, 51 * 51, 51 * 51 + 1}) {
        SCOPED_TRACE(count);
        const std::string file = std::to_string(count) + ".db";
        SqliteConnection connection(file);
        connection.BeginTransaction();
        connection.CreateRTreeTable("Packed");
        connection.CreateRTreeTable("Plain");
        PositionWriter packed(connection, "Packed");
        SqlStatement plain = connection.Prepare("INSERT INTO Plain VALUES (?1, ?2, ?2, ?3, ?3)");
        for (int32_t id = 1; id <= count; ++id) {
            // Every seventh point is the default one, so that equal positions occur too.
            const PointLatLon point =
                id % 7 == 0 ? PointLatLon{} : PointLatLon{degrees(random), degrees(random)};
            packed.Append(point);
            plain.Run(std::array<SqlValue, 3>{id, point.latitude, point.longitude});
        }
        packed.Write();
        connection.EndTransaction();

        EXPECT_EQ(Query("SELECT rtreecheck('Packed')", file), "ok");
        // All rows, one row by its id, and a range of positions; the trees of 0, 1 and 51 have no
        // id 52 and must answer nothing.
        for (const std::string where :
             {"1", "id = 52", "minX >= -9 AND maxX <= 30 AND maxY <= 0"}) {
            EXPECT_EQ(Query("SELECT * FROM Packed WHERE " + where + " ORDER BY id", file),
                      Query("SELECT * FROM Plain WHERE " + where + " ORDER BY id", file));
        }
    }
}

}  // namespace
