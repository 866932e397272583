/*
 * Runs whole loads through the gauge and checks what a panel would see: the outcome, the message,
 * the cycle and whether an identifier is found. Between loads the tests change the navdata or the
 * database and call Reload(), whose answer is the text reported meanwhile. Where the database
 * itself is changed, ReloadAircraft() comes first, so that the aircraft served from it is gone.
 */
#include "tests/support/load_test.h"

namespace {

namespace fs = std::filesystem;

class LoaderTest : public LoadTest {
protected:
    std::string Info() {
        std::string info;
        for (const char* name : {"NavigraphCycle", "NavigraphVersion", "FromDay", "FromMonth",
                                 "FromYear", "ToDay", "ToMonth", "ToYear", "BuildVersion"}) {
            const std::string property = std::string("Info") + name;
            info += MainGauge->IsText(property) ? Text(property) : FormatGeneral(Number(property));
            info += ' ';
        }
        return info;
    }
};

TEST_F(LoaderTest, WaitsForTheHostAndLoadsOnce) {
    // Not zero as a double, but zero once it is a float: the load must not start yet.
    Host.Variable(HostVariable::LoadGate) = 1e-50;
    Host.Frame();
    EXPECT_EQ(Number("NavigraphStartLoading"), 0);
    EXPECT_FALSE(Finds("XALD"));

    Load();
    // A further frame after the load must not start another.
    Host.Frame();
    EXPECT_EQ(Number("NavigraphStartLoading"), 1);
    EXPECT_EQ(Outcome(), "100");
    EXPECT_EQ(Text("NavigraphLoadingMessage"), "");
    EXPECT_TRUE(Finds("XALD"));

    ReloadAircraft();
    EXPECT_FALSE(Finds("XALD"));
}

TEST_F(LoaderTest, ShowsTheCycle) {
    EXPECT_EQ(Info(), "0 0 1 JAN 2014 30 DIC 2015 2 ");
    // The callback reads the values while the load is still at work.
    LoadNavData(Host, *MainGauge, [&] { Info(); });
    EXPECT_EQ(Info(), "2401 1 25 JAN 2024 22 FEB 2024 2 ");

    SetCycle(2313, 4);  // older, so the database stays; and without dates
    Reload();
    EXPECT_EQ(Info(), "2313 4 2000 JAN 1 2099 JAN 31 2 ");
}

TEST_F(LoaderTest, RebuildsOnlyWhenItMust) {
    // The cases build on each other. Cycle 2401 version 9 leaves the database alone because the
    // case before has made it 2402: the cycle counts before the version.
    const struct {
        const char* Change;
        std::function<void()> Make;
        bool Rebuilds;
    } cases[] = {
        {"none", [] {}, false},
        {"newer version", [] { SetCycle(2401, 2); }, true},
        {"newer cycle", [] { SetCycle(2402, 1); }, true},
        {"older cycle", [] { SetCycle(2401, 9); }, false},
        {"empty file", [] { WriteFile(kDatabase, ""); }, true},
        {"no cycle row", [] { Query("DELETE FROM AiracCycleInformation"); }, true},
        {"no cycle table", [] { Query("DROP TABLE AiracCycleInformation"); }, true},
    };
    Load();
    int mark = 0;
    for (const auto& [change, make, rebuilds] : cases) {
        // A waypoint new to the files is found only after a rebuild, so it tells whether one took
        // place.
        const std::string waypoint = "MARK" + std::to_string(++mark);
        WriteFile(kNavData / "waypoints.txt", waypoint);
        ReloadAircraft();
        make();
        EXPECT_EQ(Reload(), "") << change;
        EXPECT_EQ(Outcome(), "100") << change;
        EXPECT_EQ(Finds(waypoint), rebuilds) << change;
    }
}

TEST_F(LoaderTest, ShowsWhatIsWrongWithTheCycleFile) {
    // The cycle has to stand in the first line, behind a colon, and the version in the second;
    // blank lines are not skipped. A missing colon or a negative number counts as cycle 0.
    const std::pair<const char*, const char*> cases[] = {
        {"", "-1004 Error reading airacCycle"},
        {"\nAIRAC cycle : 2401\n", "-1004 Error reading airacCycle"},
        {"AIRAC cycle 2401\nVersion : 1\n", "-1003 Error airacCycle is 0"},
        {"AIRAC cycle : -1\nVersion : 1\n", "-1003 Error airacCycle is 0"},
        {"AIRAC cycle : 2401\r\n\r\n", "-1005 Error reading version"},
    };
    for (const auto& [content, outcome] : cases) {
        WriteFile(kNavData / "cycle_info.txt", content);
        Reload();
        EXPECT_EQ(Outcome(), outcome);
    }
    fs::remove(kNavData / "cycle_info.txt");
    EXPECT_EQ(Reload(), "Error opening cycle_info.txt\n");
    EXPECT_EQ(Outcome(), "-1006 Error opening cycle_info.txt");
    // No load has succeeded before in this test, so there is no database to fall back on.
    EXPECT_FALSE(fs::exists(kDatabase));
}

TEST_F(LoaderTest, FallsBackOnAnOlderDatabaseOnlyIfItIsComplete) {
    Load();
    fs::remove(kNavData / "cycle_info.txt");
    Reload();
    EXPECT_EQ(Outcome(), "100");
    EXPECT_TRUE(Finds("XALD"));

    ReloadAircraft();
    // Without its cycle table the database no longer counts as complete, and the error of the
    // missing file is shown instead.
    Query("DROP TABLE AiracCycleInformation");
    Reload();
    EXPECT_EQ(Outcome(), "-1006 Error opening cycle_info.txt");
    EXPECT_FALSE(Finds("XALD"));
}

TEST_F(LoaderTest, ServesABuildThatLacksAFileButDoesNotKeepIt) {
    for (const std::string name :
         {"airports.txt", "navaids.txt", "waypoints.txt", "ats.txt", "PROC"}) {
        fs::rename(kNavData / name, "aside");
        // The cycle stays the same throughout, so a database kept from the turn before would be
        // used again and this error would not appear.
        EXPECT_EQ(Reload(), "Error opening " + name + "\n");
        EXPECT_EQ(Outcome(), "100");
        EXPECT_EQ(Finds("XALD"), name != "airports.txt");
        fs::rename("aside", kNavData / name);
    }
    Reload();
    EXPECT_NE(Query("SELECT * FROM AtsRoute"), "");
}

TEST_F(LoaderTest, NorOneWithAProcedureFileThatCouldNotBeRead) {
    const fs::path file = kNavData / "PROC/XALD.txt";
    const std::function<void()> faults[] = {
        [&] { fs::create_symlink("nowhere", file); },  // cannot be opened
        [&] { fs::create_directory(file); }};          // opens, but cannot be read
    fs::rename(file, "aside");
    for (const auto& fault : faults) {
        fault();
        EXPECT_EQ(Reload(), "Error opening PROC/XALD.txt\n");
        EXPECT_EQ(Outcome(), "100");
        // One airport loses its procedures, while the other three keep theirs.
        EXPECT_EQ(Query("SELECT count(DISTINCT AirportId) FROM Procedure"), "3");
        fs::remove(file);
    }
    fs::rename("aside", file);
    Reload();
    EXPECT_EQ(Query("SELECT count(DISTINCT AirportId) FROM Procedure"), "4");
}

}  // namespace
