/*
 * Checks the procedure searches against plain SQL statements that spell out each rule, on 60
 * airports with randomly drawn procedures. The fixture writes the navigation files, loads them and
 * then opens the database. The tests put the same question to a search and to its statement, turn
 * the search's rows into text and compare the two. No statement has an ORDER BY, so the right rows
 * in another order fail as well.
 */
#include "navdb/procedure_queries.h"

#include <random>

#include "navdb/sqlite_database.h"
#include "properties/diagnostics.h"
#include "tests/support/load_test.h"

namespace {

// Puts one cell of each row on its own line; no rows give an empty text. std::invoke lets the cell
// be a pointer to a member as well as a function object such as std::identity.
template <typename Row, typename Cell>
std::string Lines(const std::vector<Row>& rows, Cell cell) {
    testing::Message lines;
    for (const Row& row : rows) {
        lines << (&row == rows.data() ? "" : "\n") << std::invoke(cell, row);
    }
    return lines.GetString();
}

// Compares the queries with plain statements, on airports in no order whose procedures share a few
// names and runways. Many lack some types of procedure, or all.
class ProcedureQueriesTest : public LoadTest {
protected:
    static constexpr int kAirports = 60;

    ProcedureQueriesTest() {
        std::string airports;
        for (int i = 0; i < kAirports; ++i) {
            // The number runs from 10 to 69 and keeps the names distinct even where file names
            // ignore case and "KA" and "kA" would be one.
            const std::string airport =
                Any({"A", "K", "k", "Z"}) + Any({"A", "B", "b"}) + std::to_string(10 + i);
            airports += "A," + airport + ",FIELD,1,1,0,0,0,0,0\n";
            for (const std::string runway : {"27", "09", "18"}) {
                airports += "R," + runway + ",0,0,0,0,0,0,1,1,0,0,0,0,0\n";
            }
            WriteFile(kNavData / "PROC" / (airport + ".txt"), AnyProcedures());
        }
        WriteFile(kNavData / "airports.txt", airports);
        Load();
        Database.Open(SqliteConnection(kDatabase));
    }

    // These are the three runways that the constructor gives to each airport, so the two lists
    // must change together, along with the one in CompareParts. Procedures are also drawn for
    // runway 36, which no airport has.
    static constexpr const char* kOnARunway = " AND TransitionRunwayID IN ('09', '18', '27')";

    // Starts at FROM and ends inside the WHERE clause, so a caller puts its SELECT in front and
    // can add further AND conditions behind.
    static std::string Joined(const std::string& table, const std::string& key, ProcedureType type,
                              int airport) {
        return " FROM Procedure JOIN " + table + " ON " + key +
               " = ProcedureId WHERE AirportId = " + std::to_string(airport) +
               " AND ProcedureType = " + std::to_string(static_cast<int>(type));
    }

    void CompareParts(const std::string& table, ProcedureType type, int airport) {
        const std::string parts = Joined(table, table + "Id", type, airport);
        const std::string on27 = " AND TransitionRunwayID = '27'";
        const std::string partsOfP = parts + " AND " + table + "IdCode = 'P'";
        const std::string names = "SELECT DISTINCT " + table + "IdCode" + parts;
        // One that names none of the runways leads to each.
        const std::string toEveryRunway =
            " OR " + table + "IdCode NOT IN (SELECT " + table + "IdCode" + parts + kOnARunway + ")";
        EXPECT_EQ(Lines(FindProcedureNames(Database, type, airport, ""), std::identity()),
                  Query(names));
        // A STAR of another runway is offered when none has a part for this one, a SID never.
        const std::string orNoneFor27 =
            type == ProcedureType::Star ? " OR NOT EXISTS (SELECT 1" + parts + on27 + ")" : "";
        // The brackets hold the alternatives together: AND binds tighter than OR, and without them
        // rows of other airports would come in.
        EXPECT_EQ(
            Lines(FindProcedureNames(Database, type, airport, "27"), std::identity()),
            Query(names + " AND (TransitionRunwayID = '27'" + orNoneFor27 + toEveryRunway + ")"));
        EXPECT_EQ(Lines(FindTransitions(Database, type, airport, "P"), &ProcedurePart::ProcedureId),
                  Query("SELECT ProcedureId" + partsOfP +
                        " AND TransitionRunwayID NOT IN ('09', '18', '27')"));
        // With no such part the statement gives an empty text, which ParseInt reads as 0, so the
        // part found must then carry the id 0.
        EXPECT_EQ(FindRunwayPart(Database, type, airport, "P", "27").ProcedureId,
                  ParseInt(Query("SELECT ProcedureId" + partsOfP + on27 + " LIMIT 1")));
    }

    PropertyRegistry Registry;
    Diagnostics Reports{Registry};
    SqliteDatabase Database{Reports};

private:
    std::string Any(std::initializer_list<const char*> texts) {
        return texts.begin()[random_() % texts.size()];
    }

    std::string AnyProcedures() {
        std::string procedures;
        // The first factor is 0 or 1, so about half of the airports get no procedures and the
        // others 0 to 39.
        for (auto left = random_() % 2 * (random_() % 40); left > 0; --left) {
            procedures += Any({"SID,", "STAR,", "APPTR,", "FINAL,"});
            procedures += Any({"R,", "P,", "Q,"});
            procedures += Any({"09,", "27,", "36,", "ALL,", "FIX,"});
            procedures += Any({"1", "2", "3", "4", "5", "6", "9"}) + ",0\n";
        }
        return procedures;
    }

    // Default construction uses a fixed seed, so each run draws from the same sequence and a
    // failure can be repeated.
    std::mt19937 random_;
};

TEST_F(ProcedureQueriesTest, ListsAreThoseOfThePlainStatements) {
    // This tries 62 ids for 60 airports, so that ids without an airport are covered too.
    for (int airport = 0; airport <= kAirports + 1; ++airport) {
        SCOPED_TRACE(airport);
        CompareParts("Sid", ProcedureType::Sid, airport);
        CompareParts("Star", ProcedureType::Star, airport);

        const std::string sids = Joined("Sid", "SidId", ProcedureType::Sid, airport);
        const std::string runways =
            "SELECT idCode FROM Runway WHERE AirportId = " + std::to_string(airport);
        const std::string served = runways + " AND idCode IN (SELECT TransitionRunwayID" + sids;
        const std::string servedByP = Query(served + " AND SidIdCode = 'P')");
        // A SID with no part for any of the three runways serves all of them: if Q has parts for
        // ALL alone, 09, 18 and 27 are all expected.
        EXPECT_EQ(Lines(FindRunwaysWithSids(Database, airport), &RunwayRecord::IdCode),
                  Query(runways + " AND (idCode IN (SELECT TransitionRunwayID" + sids +
                        ") OR EXISTS (SELECT 1" + sids + " AND SidIdCode NOT IN (SELECT SidIdCode" +
                        sids + kOnARunway + ")))"));
        // When P names none of the airport's runways, or the airport has no P, the whole list of
        // runways is expected.
        EXPECT_EQ(Lines(FindRunwaysOfSid(Database, airport, "P"), &RunwayRecord::IdCode),
                  servedByP.empty() ? Query(runways) : servedByP);

        const std::string starP =
            Joined("Star", "StarId", ProcedureType::Star, airport) + " AND StarIdCode = 'P'";
        EXPECT_EQ(Lines(FindStarRunwayParts(Database, airport, "P"), &ProcedurePart::ProcedureId),
                  Query("SELECT StarId" + starP +
                        " AND TransitionRunwayID != 'ALL' AND StarSegmentType IN (2, 3, 5, 6)"));

        const std::string finals = "SELECT FinalId" + Joined("FinalApproach", "FinalId",
                                                             ProcedureType::FinalApproach, airport);
        const auto finalId = &ApproachSelection::ProcedureId;
        EXPECT_EQ(Lines(FindApproaches(Database, airport, ""), finalId), Query(finals));
        EXPECT_EQ(Lines(FindApproaches(Database, airport, "27"), finalId),
                  Query(finals + " AND RunwayID = '27'"));
        // Without the first condition, a STAR that the airport does not have would count as
        // leading to every runway.
        const std::string toEveryRunway =
            "EXISTS (SELECT 1" + starP + ") AND NOT EXISTS (SELECT 1" + starP + kOnARunway + ")";
        EXPECT_EQ(Lines(FindApproachesAfterStar(Database, airport, "P"), finalId),
                  Query(finals + " AND (RunwayID IN (SELECT TransitionRunwayID" + starP + ") OR " +
                        toEveryRunway + ")"));
        for (const std::string runway : {"27", "36", "18"}) {
            EXPECT_EQ(StarLeadsToRunway(Database, airport, "P", runway),
                      Query("SELECT EXISTS (SELECT 1" + starP + " AND TransitionRunwayID = '" +
                            runway + "') OR " + toEveryRunway) == "1")
                << runway;
        }
        EXPECT_EQ(Lines(FindApproachTransitions(Database, airport, "P"),
                        &ProcedureSelection::ProcedureId),
                  Query("SELECT ApproachId" +
                        Joined("ApproachTransition", "ApproachId",
                               ProcedureType::ApproachTransition, airport) +
                        " AND ApproachIdCode = 'P'"));
    }
}

TEST_F(ProcedureQueriesTest, CompletionsAreThoseOfThePlainStatement) {
    // Among these are small letters, texts that begin no name, a quote and the LIKE wildcards.
    // "_b4" matches KB40 as well as Ab41, so the search must treat typed wildcards and letter case
    // as LIKE does.
    for (const std::string typed :
         {"A", "k", "Z", "kb", "KA3", "ZB6", "AB10", "B", "ZZ", "KB100", "_b4", "%7", "K%5", "'"}) {
        for (const ProcedureType type : {ProcedureType::Sid, ProcedureType::FinalApproach}) {
            EXPECT_EQ(FindAirportWithProcedure(Database, type, typed),
                      Database.SelectFirst(
                          "SELECT Identifier FROM Airport JOIN Procedure ON Airport.Id = AirportId "
                          "WHERE ProcedureType = ? AND Identifier LIKE ? || '%' LIMIT 1",
                          {static_cast<int32_t>(type), typed}, &SqlRow::Text))
                << typed;
        }
    }
}

}  // namespace
