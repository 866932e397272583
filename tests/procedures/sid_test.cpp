#include "tests/procedures/selection_test.h"

namespace {

class SidTest : public SelectionTest {
protected:
    void ChooseNorva() {
        Set("SidRunwayEnterChar", "x");
        ChooseSidRunway("26R");
        Set("SidSelectedCurrentName", "NORVA1");
        ChooseTransition("Sid", "TOLMI");
    }

    static constexpr char kNorva[] = "(620) WESLO KELDA NORVA TOLMI";
};

TEST_F(SidTest, RunwayAndSidNarrowEachOthersList) {
    Depart("XALD");
    EXPECT_EQ(Refilled("SidNamesByAirport"), "NORVA1 SELKA2 ALD3");
    EXPECT_EQ(Refilled("SidRunway"), "08L 08R 26L 26R");
    ChooseSidRunway("26L");
    EXPECT_EQ(Refilled("SidNamesByAirport"), "NORVA1 SELKA2");
    Set("SidSelectedNameFromSidNamesByAirport", 0);
    EXPECT_EQ(Listed("SidTransition"), "PIRAN TOLMI");
    EXPECT_EQ(Refilled("SidRunway"), "08L 26L 26R");
    EXPECT_EQ(Text("SidRunwayEnterChar"), "");
}

TEST_F(SidTest, ListsAreIndexedByRoundingAndEndAtTheirNumber) {
    Depart("XALD");
    Set("SidNamesByAirportEnterChar", "x");
    const std::pair<double, const char*> cases[] = {{-1, "NORVA1"}, {0.5, "SELKA2"}, {2.4, "ALD3"},
                                                    {2.5, ""},      {-1.5, ""},      {1e300, ""}};
    for (const auto& [index, name] : cases) {
        Set("SidNamesByAirportIndex", index);
        EXPECT_EQ(Text("SidNamesByAirportCurrentName"), name) << index;
    }
    Set("SidSelectedNameFromSidNamesByAirport", 0);
    Set("SidNamesByAirportNumber", 2);
    Set("SidSelectedNameFromSidNamesByAirport", 2);
    EXPECT_EQ(Applied("Sid"), "NORVA1//");
}

TEST_F(SidTest, AnotherSidOrRunwayKeepsNoPartOfTheLast) {
    Depart("XALD");
    ChooseNorva();
    Set("SidSelectedCurrentName", "NORVA1");
    EXPECT_EQ(Rows(Section::Sid), kNorva);
    EXPECT_EQ(Applied("Sid"), "NORVA1/TOLMI/26R");

    ChooseSidRunway("08R");
    EXPECT_EQ(Rows(Section::Sid), "KELDA NORVA TOLMI");

    ChooseSidRunway("26R");
    Set("SidSelectedCurrentName", "SELKA2");
    EXPECT_EQ(Rows(Section::Sid), "");
    EXPECT_EQ(Applied("Sid"), "SELKA2//26R");

    // It has no common route, and gets its legs with a runway that it serves.
    ChooseSidRunway("26L");
    EXPECT_THAT(Rows(Section::Sid), testing::EndsWith(") SELKA"));
}

TEST_F(SidTest, EachWayOfUnchoosingTakesItsOwnShare) {
    const struct {
        std::function<void()> Write;
        const char* Rows;
        const char* Names;
    } cases[] = {
        {[&] { Set("FlightPlanSetSidFromSidTransitionIndex", -2); }, "", "NORVA1//26R"},
        {[&] { Set("FlightPlanSetSidRunwayFromSidRunwayIndex", -2); }, kNorva, "NORVA1/TOLMI/"},
        {[&] { Set("SidNamesByAirportEnterChar", "x"); }, kNorva, "NORVA1//26R"},
        {[&] { Set("SidClearTemporal", 1); }, kNorva, "NORVA1/TOLMI/26R"},
        {[&] { Set("SidSelectedCurrentName", ""); }, "", "//"},
        {[&] { Set("SidClearSid", 1); }, "", "//"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Depart("XALD");
        ChooseNorva();
        each.Write();
        EXPECT_EQ(Rows(Section::Sid), each.Rows);
        EXPECT_EQ(Applied("Sid"), each.Names);
    }
}

TEST_F(SidTest, ARunwayOfAnotherAirportKeepsNoPartOfTheLast) {
    Depart("XALD");
    SetManual();
    ChooseNorva();
    Set("SidApplyChanges", 1);
    SetAirport("SidSetAirportFrom", "XCAR");
    Set("SidRunwayEnterChar", "x");
    ChooseSidRunway("18");
    EXPECT_EQ(Temporal("Sid"), "//18");
    Set("SidApplyChanges", 1);
    EXPECT_EQ(Rows(), "XCAR");
}

TEST_F(SidTest, AManualChoiceWaitsToBeAppliedAndThenOutlivesItsPreview) {
    Depart("XCAR");
    SetAirport("SidSetAirportFrom", "XALD");
    EXPECT_EQ(Text("SidGetAirportFrom"), "XCAR") << "not in automatic mode";
    SetManual();
    EXPECT_FALSE(Rebuilds("SidApplyChanges"));

    SetAirport("SidSetAirportFrom", "XALD");
    ChooseNorva();
    EXPECT_EQ(Listed("SidPreview"), kNorva);
    EXPECT_EQ(Temporal("Sid"), "NORVA1/TOLMI/26R");
    EXPECT_EQ(Applied("Sid"), "//");
    EXPECT_EQ(Rows(), "XCAR");

    EXPECT_TRUE(Rebuilds("SidApplyChanges"));
    EXPECT_FALSE(Rebuilds("SidApplyChanges"));
    Set("SidClearTemporal", 1);
    Arrive("XBRN");
    EXPECT_EQ(Number("SidPreviewNumber"), 0);
    EXPECT_EQ(Applied("Sid"), "NORVA1/TOLMI/26R");
    EXPECT_EQ(Rows(), std::string("XALD ") + kNorva + " XBRN");
}

}  // namespace
