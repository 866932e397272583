// The completions seek through indexes, and must answer as LIKE does when it reads every row.
#include <random>

#include "tests/support/load_test.h"

namespace {

// Few characters, so that prefixes collide: both cases, and some that sort between and after them.
constexpr std::string_view kCharacters = "0ABZ_abz~";

// Fills the four files with random identifiers before the load. The generator keeps its default
// seed, so each run sees the same data.
class CompletionQueriesTest : public LoadTest {
protected:
    CompletionQueriesTest() {
        std::string airports, navaids, waypoints, airways;
        for (int i = 0; i < 40; ++i) {
            airports += "A," + RandomIdentifier() + ",NAME,1,1,0,0,0,0\n";
            // The alternating 0 and 1 send half of the navaids to Ndb and half to Vor.
            navaids += RandomIdentifier() + ",NAME,110," + std::to_string(i % 2) + ",0,0,1,1\n";
            waypoints += RandomIdentifier() + ",1,1,LP\n";
        }
        // Three airways share the name A1, so a search by name meets several routes.
        for (const char* name : {"A1", "B2", "A1", "A1"}) {
            airways += std::string("A,") + name + "\n";
            std::string fix = RandomIdentifier();
            for (int i = 0; i < 12; ++i) {
                airways += "S," + fix + ",1,1,";
                // Counted from 0, START ends segments 3 and 11 and so begins segment 4: a search
                // from START covers segments 4 to 11 of its airway.
                fix = i % 8 == 3 ? "START" : RandomIdentifier();
                airways += fix + ",1,1,0,0,1\n";
            }
        }
        WriteFile(kNavData / "airports.txt", airports);
        WriteFile(kNavData / "navaids.txt", navaids);
        WriteFile(kNavData / "waypoints.txt", waypoints);
        WriteFile(kNavData / "ats.txt", airways);
        Load();
    }

    // In `plainStatement`, (SELECT Typed FROM Input) is the typed text.
    void ExpectAnswersOf(const std::string& plainStatement, const std::string& property) {
        const std::string keys = std::string(kCharacters) + "%";
        for (const char first : keys) {
            for (size_t second = 0; second <= keys.size(); ++second) {
                // substr() at the very end gives an empty string, so single characters are typed
                // too: 10 * 11 = 110 texts. Some contain % or _, which LIKE takes as wildcards.
                const std::string typed = first + keys.substr(second, 1);
                const std::string found =
                    Query("WITH Input(Typed) AS (SELECT '" + typed + "') " + plainStatement);
                // Clears the former answer, so that each text is typed into an empty field.
                Set(property, "");
                Set(property, typed);
                // Where nothing matches, the typed text has to stay.
                EXPECT_EQ(Text(property), found.empty() ? typed : found)
                    << property << " " << typed;
            }
        }
    }

    static std::string FirstLikeTyped(const std::string& column, const std::string& table) {
        // LIKE ignores the case of ASCII letters, and without ORDER BY the first match that the
        // scan meets is the answer.
        return "SELECT " + column + " FROM " + table + " WHERE " + column +
               " LIKE (SELECT Typed FROM Input) || '%' LIMIT 1";
    }

private:
    std::string RandomIdentifier() {
        std::string identifier(2 + random_() % 2, ' ');
        for (char& c : identifier) {
            c = kCharacters[random_() % kCharacters.size()];
        }
        return identifier;
    }

    std::mt19937 random_;
};

TEST_F(CompletionQueriesTest, Identifiers) {
    std::string candidates;
    std::string notWhole;
    for (const std::string table : {"Airport", "Waypoint", "Vor", "Ndb"}) {
        if (!candidates.empty()) candidates += " UNION ";
        // A LIMIT inside a UNION needs the subquery around it.
        candidates += "SELECT * FROM (" + FirstLikeTyped("Identifier", table) + ")";
        // Text that is already a whole identifier in one of the tables stays as typed, even if
        // longer ones begin with it.
        notWhole += " AND NOT EXISTS (SELECT 1 FROM " + table + ", Input WHERE Identifier = Typed)";
    }
    ExpectAnswersOf("SELECT * FROM (" + candidates + ") WHERE 1" + notWhole + " LIMIT 1",
                    "IcaoSearchSuggestIcao");
}

TEST_F(CompletionQueriesTest, AirwayFixes) {
    ExpectAnswersOf(FirstLikeTyped("Waypoint1Identifier", "AtsRouteSegment"), "RouteSuggestFrom");
    ExpectAnswersOf(FirstLikeTyped("Waypoint2Identifier", "AtsRouteSegment"), "RouteSuggestEnd");

    Set("RouteCurrentStart", "START");
    Set("RouteCurrentRouteName", "A1");
    // Of the fixes from START on, the one that sorts first is wanted, not the nearest. START
    // itself can be the answer, since it also ends a later segment.
    ExpectAnswersOf(
        "SELECT min(later.Waypoint2Identifier)"
        " FROM Input, AtsRoute, AtsRouteSegment AS start, AtsRouteSegment AS later"
        " WHERE RouteIdentifier = 'A1' AND start.Waypoint1Identifier = 'START'"
        " AND start.RouteId = Id AND later.RouteId = Id AND later.SegmentId >= start.SegmentId"
        " AND later.Waypoint2Identifier LIKE Typed || '%'",
        "RouteSuggestEnd");
}

}  // namespace
