/*
 * Checks what survives of the plan, the applied choices and the previews when an airport is set or
 * something is cleared, and which airport each family suggests. PlanBothEnds builds a plan with a
 * SID, a STAR and an approach; several tests start from it, change one thing and compare the rows
 * and choices. A choice reads as name, transition and runway with slashes between, so "//" means
 * none.
 */
#include "tests/procedures/selection_test.h"

namespace {

class AirportsTest : public SelectionTest {
protected:
    // The airports come first, because a choice needs its airport and setting an airport clears
    // that end of the plan.
    void PlanBothEnds() {
        Depart("XCAR");
        Arrive("XBRN");
        Set("SidSelectedCurrentName", "IDRIS1");
        Set("StarSelectedCurrentName", "ORSUN2");
        ChooseApproach("I24");
    }
};

TEST_F(AirportsTest, ANewAirportClearsItsOwnEndOfThePlan) {
    PlanBothEnds();
    Set("FlightPlanAlgorithmIndex", 3);
    Arrive("XDUN");
    EXPECT_EQ(Rows(), "XCAR IDRIS XDUN");
    EXPECT_EQ(Applied("Sid") + Applied("Star") + Applied("Approach"), "IDRIS1//////");
    EXPECT_EQ(Number("FlightPlanAlgorithmIndex"), -99);

    PlanBothEnds();
    Set("FlightPlanAlgorithmIndex", 3);
    Set("FlightPlanSetStartFromAirport", "xcar");
    // The SID and the rows before ORSUN are gone, but the arrival end and the algorithm index of 3
    // stay.
    EXPECT_THAT(Rows(), testing::StartsWith("ORSUN LUMEK BAXIL CI24"));
    EXPECT_EQ(Applied("Sid") + Applied("Star"), "//ORSUN2//");
    EXPECT_EQ(Number("FlightPlanAlgorithmIndex"), 3);
}

TEST_F(AirportsTest, ClearingThePlanSparesOnlyThePreviewsOfFamiliesInAutomaticMode) {
    SetManual();
    PlanBothEnds();
    SetAirport("SidSetAirportFrom", "XALD");
    Set("ApproachApplyChanges", 1);
    // The SID and the approach remain in manual mode, so the clear below must empty their previews
    // and keep that of ORSUN2.
    Set("StarManualMode", 0);

    Set("FlightPlanClear", 1);
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(Text("SidGetAirportFrom"), "");
    EXPECT_EQ(Applied("Approach"), "//");
    EXPECT_EQ(Temporal("Sid") + Temporal("Approach") + Temporal("Star"), "////ORSUN2//");
    EXPECT_EQ(Number("SidPreviewNumber") + Number("ApproachPreviewNumber"), 0);
    EXPECT_EQ(Listed("StarPreview"), "ORSUN LUMEK");

    ReloadAircraft();
    EXPECT_EQ(Number("StarPreviewNumber"), 0);
}

TEST_F(AirportsTest, EachClearTakesOnlyWhatItNames) {
    PlanBothEnds();
    Set("StarClearStar", 1);
    EXPECT_EQ(Rows(), "XCAR IDRIS CI24 FF24 RW24 (800) HAVEN HAVEN");
    EXPECT_EQ(Applied("Star") + Applied("Approach"), "//I24//24");

    PlanBothEnds();
    ChooseTransition("Approach", "CORVO");
    Set("ApproachClearApproach", 1);
    EXPECT_EQ(Applied("Star") + Applied("Approach"), "ORSUN2////");
    SetManual();
    // In manual mode this is only a preview, so clearing it leaves the legs of ORSUN2 in the plan.
    Set("StarSelectedCurrentName", "HLM1");
    Set("StarClearTemporal", 1);
    EXPECT_EQ(Temporal("Star") + Listed("StarPreview"), "//");
    EXPECT_EQ(Rows(), "XCAR IDRIS ORSUN LUMEK BAXIL XBRN");

    for (const auto& [family, end, own] : {std::array<std::string, 3>{"Sid", "From", "XCAR"},
                                           {"Star", "To", "XBRN"},
                                           {"Approach", "To", "XBRN"}}) {
        SetAirport(family + "SetAirport" + end, "XDUN");
        EXPECT_EQ(Text(family + "GetAirport" + end), "XDUN");
        Set(family + "ClearAirport" + end, 1);
        // Once the family's own choice of airport is cleared, it falls back on the airport of the
        // plan.
        EXPECT_EQ(Text(family + "GetAirport" + end), own);
    }
}

TEST_F(AirportsTest, WithoutAnAirportNothingIsListedOrChosen) {
    for (const std::string family : {"Sid", "Star", "Approach"}) {
        Set(family + "NamesByAirportNumber", 7);
        Set(family + "NamesByAirportEnterChar", "x");
        Set(family + "SelectedCurrentName", "NORVA1");
        EXPECT_EQ(Text(family + "NamesByAirportEnterChar"), "");
        // No list is filled, so the number written above is still there.
        EXPECT_EQ(Number(family + "NamesByAirportNumber"), 7);
        EXPECT_EQ(Applied(family), "//");
    }
    EXPECT_EQ(Number("FlightPlanUpdateCallback"), 0);
}

TEST_F(AirportsTest, EachFamilySuggestsAnAirportWithItsOwnProcedures) {
    // A final approach without transitions counts too.
    LoadWithProcedures("FINAL,R12,12,R,0\n");
    // A text that fits no airport of the family comes back as typed. An underscore stands for any
    // one character, so X__M finds XALM for approaches, thanks to the final approach loaded above,
    // but nothing for STARs.
    const char* cases[][3] = {{"Sid", "xb", "XBRN"},      {"Sid", "XD", "XD"},
                              {"Star", "XC", "XCAR"},     {"Star", "X__M", "X__M"},
                              {"Approach", "XD", "XDUN"}, {"Approach", "X__M", "XALM"}};
    for (const auto& [family, typed, suggested] : cases) {
        Set(family + std::string("SuggestAirport"), typed);
        EXPECT_EQ(Text(family + std::string("SuggestAirport")), suggested) << family;
    }
    EXPECT_EQ(Gauge(Host).Text("ApproachSuggestAirport"), "");
}

}  // namespace
