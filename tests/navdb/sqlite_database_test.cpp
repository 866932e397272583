/*
 * Checks that the database wrapper binds parameters as data, lets a row reader run a query of its
 * own and logs when asked, and that the prefix search agrees with LIKE. Most of the work is done
 * on a small table of names that Open builds in memory and hands over to Database; before that,
 * and after Close, a query gives an empty list.
 */
#include "navdb/sqlite_database.h"

#include <gmock/gmock.h>

#include <regex>

#include "navdb/prefix_search.h"
#include "properties/diagnostics.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SqliteDatabaseTest : public testing::Test {
protected:
    void Open() {
        SqliteConnection connection(":memory:");
        // The names differ in case, or hold a LIKE wildcard, a quote or a letter outside ASCII.
        // The column names no collation, so it sorts by bytes, capitals before small letters: AZ,
        // A_, Ac, and aBd only after O'X.
        connection.Exec(
            "CREATE TABLE Fix(Name); CREATE INDEX ByName ON Fix(Name); INSERT INTO Fix VALUES "
            "('A'), ('AB'), ('ABC'), ('AZ'), ('Ac'), ('A_'), ('B1'), ('O''X'), ('aBd'), ('abe'), "
            "('b2'), ('zz'), ('Ä')");
        Database.Open(std::move(connection));
    }

    std::vector<std::string> Texts(std::string_view sql, SqlParameters parameters = {}) {
        return Database.Select(sql, parameters, &SqlRow::Text);
    }

    PropertyRegistry Registry;
    Diagnostics Reports{Registry};
    SqliteDatabase Database{Reports};
};

TEST_F(SqliteDatabaseTest, AnswersOnlyWhileOpenAndTakesTextsAsData) {
    const auto find = [&](std::string_view name) {
        return Texts("SELECT Name FROM Fix WHERE Name = ?", {name});
    };
    EXPECT_THAT(find("O'X"), IsEmpty());
    Open();
    EXPECT_THAT(find("O'X"), ElementsAre("O'X"));
    EXPECT_THAT(find("' OR ''='"), IsEmpty());
    Database.Close();
    EXPECT_THAT(find("O'X"), IsEmpty());
}

TEST_F(SqliteDatabaseTest, AReaderCanRunItsOwnQuery) {
    Open();
    constexpr char kNext[] = "SELECT Name FROM Fix WHERE Name > ? ORDER BY Name LIMIT 2";
    // This runs while the outer query, which has the same text, is still being read, so neither
    // may disturb the other's place. From A it gives AB, and from AB it gives ABC.
    const auto following = [&](SqlRow& row) { return Texts(kNext, {row.Text()}).at(0); };
    EXPECT_THAT(Database.Select(kNext, {""}, following), ElementsAre("AB", "ABC"));
}

TEST_F(SqliteDatabaseTest, LogsQueriesCellsAndErrors) {
    const ScratchFolder scratch;
    Open();
    Registry.Set(prop::DebugLogPrints, 1);
    EXPECT_THAT(Texts("SELECT NULL AS a, ? AS b", {1.5}), ElementsAre(""));
    EXPECT_THAT(Texts("SELECT c"), IsEmpty());
    // The pattern drops whatever stands before the last tab of a line, and carriage returns, so
    // that only the logged text is compared.
    EXPECT_EQ(std::regex_replace(ReadFile("print_log.txt"), std::regex(".*\t|\r"), ""),
              "SELECT NULL AS a, ? AS b;\ncolumns:\na\nb\nrows: \n1.5\n"
              "SELECT c;\nSQL error: no such column: c\n");
}

TEST_F(SqliteDatabaseTest, PrefixSearchAgreesWithLike) {
    Open();
    const std::string pieces[] = {"", "A", "a", "B", "b", "c", "D", "e", "Z", "2", "_", "%", "Ä"};
    for (const std::string& first : pieces) {
        for (const std::string& second : pieces) {
            for (const std::string& third : pieces) {
                const std::string typed = first + second + third;
                // Typed wildcards act as wildcards on both sides. Thirteen pieces in three places
                // make 2197 combinations, and the empty piece yields the shorter texts.
                EXPECT_EQ(FindFirstWithPrefix(Database, {"Fix", "Name"}, typed),
                          Database.SelectFirst("SELECT Name FROM Fix WHERE Name LIKE ? ORDER BY 1",
                                               {typed + "%"}, &SqlRow::Text))
                    << typed;
            }
        }
    }
    EXPECT_EQ(FindFirstWithPrefix(Database, {"Fix", "Name"}, "ab"), "AB");
}

}  // namespace
