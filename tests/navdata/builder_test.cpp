/*
 * Runs the navdata build step by step and records its answers as text. Steps() hands each answer
 * of BuildStep() back as the next step, and adds the loading message from the registry where it
 * differs from the last one. The database outlives a call, so a second call meets what the first
 * one built and goes from 1 straight to 95.
 */
#include "navdata/nav_database_builder.h"
#include "properties/diagnostics.h"
#include "tests/support/load_test.h"

namespace {

// The builder driven step by step, which a gauge can only sample.
class BuilderTest : public LoadTest {
protected:
    // Each step that is answered, with the message where it changes.
    std::string Steps() {
        LoadStatus status(registry_, diagnostics_, {}, mutex_);
        NavDatabaseBuilder builder("VellmoraNavigraph", "VellmoraNavigraph", status, cycle_);
        std::string steps;
        std::string message;
        // A negative answer ends the loop too, and is then the last number in the text.
        for (int32_t step = 0; step >= 0 && step < kBuildDone;) {
            step = builder.BuildStep(step);
            steps += std::to_string(step) + " ";
            if (message == registry_.Get(prop::NavigraphLoadingMessage)) continue;
            message = registry_.Get(prop::NavigraphLoadingMessage);
            steps += "(" + message + ") ";
        }
        return steps;
    }

private:
    PropertyRegistry registry_;
    Diagnostics diagnostics_{registry_};
    std::mutex mutex_;
    CycleInUse cycle_;
};

TEST_F(BuilderTest, ShowsItsSteps) {
    EXPECT_EQ(Steps(),
              "1 (Checking Database) 2 (Prepare Database) 5 6 7 (Creating Enum Data) "
              "10 (Creating Airport Data) 61 64 (Creating Navaid Data) 65 70 "
              "74 (Creating Waypoint Data) 75 80 84 (Creating ATS Data) 85 90 "
              "92 (Creating Cycle Information) 94 (Finishing Loading) 95 ");
    EXPECT_EQ(Steps(), "1 (Checking Database) 95 (Opening Database) ");
}

TEST_F(BuilderTest, TakesAirportsInChunksOf5000Lines) {
    std::string airports;
    // Of these 139,999 turns, 139 write an airport. Empty lines do not count: 27 full chunks
    // answer 12 up to 60, where the number stays, and the last 4999 lines answer 61.
    for (int line = 1; line < 28 * 5000; ++line) {
        airports += line % 1000 == 0 ? "A,XNIL\n" : "X\n\n";
    }
    WriteFile(kNavData / "airports.txt", airports);
    EXPECT_THAT(Steps(), testing::HasSubstr(
                             "10 (Creating Airport Data) 12 14 16 18 20 22 24 26 28 30 32 34 36 38 "
                             "40 42 44 46 48 50 52 54 56 58 60 60 60 61 64"));
    EXPECT_EQ(Query("SELECT count(*), max(Id) FROM Airport"), "139|139");
}

}  // namespace
