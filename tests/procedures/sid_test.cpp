#include <sstream>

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

// A leg to a DME distance whose fix the data leave blank is named after its station, in the plan
// and in the preview: a course from 26L, a heading from 08R.
TEST_F(SidTest, ALegToADmeDistanceWithoutAFixIsNamedAfterItsStation) {
    for (const char* runway : {"26L", "08R"}) {
        for (const bool manual : {false, true}) {
            SCOPED_TRACE(testing::Message() << runway << (manual ? " manual" : " automatic"));
            Set("SidManualMode", manual ? 1 : 0);
            Depart("XALD");
            Set("SidRunwayEnterChar", "x");
            ChooseSidRunway(runway);
            Set("SidSelectedCurrentName", "SELKA2");
            EXPECT_EQ(manual ? Listed("SidPreview") : Rows(Section::Sid), "ALD (INTC) SELKA");
        }
    }
    // An airway from the station begins there all the same: no leg of the SID ends at it.
    Set("SidManualMode", 0);
    Set("SidSelectedCurrentName", "SELKA2");
    ASSERT_EQ(Rows(Section::Sid), "ALD (INTC) SELKA");
    Set("RouteCurrentStart", "ALD");
    Set("RouteCurrentRouteName", "G5");
    Set("RouteCurrentEnd", "TARBO");
    Set("RouteSetCurrentRoute", -1);
    EXPECT_EQ(Rows(Section::Route), "ALD TARBO");
}

}  // namespace

// At XALM the SID PELAN1 names no runway: a common route and two enroute transitions, which either
// runway leads to. TORVO2 has a part for runway 30, a common route and a transition.
class EveryRunwaySidTest : public SelectionTest {
protected:
    EveryRunwaySidTest() {
        LoadWithProcedures(
            "SID,PELAN1,ALL,5\n"
            "DF,PELAN,45.1,-20.7,0, ,0.0,0.0,2,5000,0,0,0,0,0,0\n"
            "SID,PELAN1,KIRBA,6\n"
            "IF,PELAN,45.1,-20.7, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,KIRBA,45.3,-21.0,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "SID,PELAN1,MOSEL,6\n"
            "IF,PELAN,45.1,-20.7, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,MOSEL,45.3,-20.1,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "SID,TORVO2,30,4\n"
            "DF,SAREN,44.7,-20.5,0, ,0.0,0.0,2,3000,0,0,0,0,0,0\n"
            "SID,TORVO2,ALL,5\n"
            "IF,SAREN,44.7,-20.5, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,TORVO,44.6,-20.7,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "SID,TORVO2,NEBIS,6\n"
            "IF,TORVO,44.6,-20.7, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,NEBIS,44.5,-21.0,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n");
    }

    // Starts the departure anew. In manual mode the choice is applied, so that it reaches the plan
    // as it does in automatic mode.
    void Begin(bool manual) {
        Set("SidManualMode", manual);
        manual_ = manual;
        Depart("XALM");
    }

    // The departure as the plan has it: the SID's names, where the GPS begins, and its rows.
    std::string Departure() {
        if (manual_) Set("SidApplyChanges", 1);
        std::ostringstream departure;  // to six digits
        departure << Applied("Sid") << " from " << Host.Gps.Points.at(0).Latitude << " "
                  << Host.Gps.Points.at(0).Longitude << ": " << Rows(Section::Sid);
        return departure.str();
    }

private:
    bool manual_ = false;
};

TEST_F(EveryRunwaySidTest, ItLeadsToEveryRunwayWhicheverIsChosenFirst) {
    const struct {
        const char* Runway;
        const char* Sids;
        const char* Departure;
    } cases[] = {{"12", "PELAN1", "PELAN1/KIRBA/12 from 44.8503 -20.4414: PELAN KIRBA"},
                 {"30", "PELAN1 TORVO2", "PELAN1/KIRBA/30 from 44.8474 -20.4322: PELAN KIRBA"}};
    for (const bool manual : {false, true}) {
        for (const auto& [runway, sids, departure] : cases) {
            SCOPED_TRACE(testing::Message() << "manual " << manual << " runway " << runway);
            Begin(manual);
            EXPECT_EQ(Refilled("SidRunway"), "12 30");
            ChooseSidRunway(runway);
            EXPECT_EQ(Refilled("SidNamesByAirport"), sids);
            Choose("SidNamesByAirport", "PELAN1", "SidSelectedNameFromSidNamesByAirport");
            ChooseTransition("Sid", "KIRBA");
            EXPECT_EQ(Departure(), departure) << "the runway first";

            Begin(manual);
            Set("SidSelectedCurrentName", "PELAN1");
            EXPECT_EQ(Refilled("SidRunway"), "12 30");
            ChooseSidRunway(runway);
            ChooseTransition("Sid", "KIRBA");
            EXPECT_EQ(Departure(), departure) << "the SID first";
        }
    }
}

// No SID has a part for runway 12, which lists only the SID that leads to every runway.
TEST_F(EveryRunwaySidTest, OneThatNamesARunwayNarrowsAsBefore) {
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(testing::Message() << "manual " << manual);
        Begin(manual);
        Set("SidSelectedCurrentName", "TORVO2");
        EXPECT_EQ(Refilled("SidRunway"), "30");
        ChooseSidRunway("30");
        ChooseTransition("Sid", "NEBIS");
        EXPECT_THAT(Departure(), testing::AllOf(testing::StartsWith("TORVO2/NEBIS/30 from"),
                                                testing::EndsWith(": SAREN TORVO NEBIS")));

        Begin(manual);
        Set("SidRunwayEnterChar", "x");
        ChooseSidRunway("12");
        EXPECT_EQ(Refilled("SidNamesByAirport"), "PELAN1");
    }
}

// At K54T and KABQ every runway is listed, for a SID names none. A runway lists the SIDs that have
// a part for it and the one that names none, and never the SIDs of the other runways.
class SidsOfARunwayTest : public SelectionTest {
protected:
    SidsOfARunwayTest() {
        ReloadAircraft();
        std::filesystem::remove("VellmoraNavigraph/plotwell.db");
        InstallNavData(PROJECT_ROOT "/tests/procedures/sid_runways");
        Load();
    }
};

TEST_F(SidsOfARunwayTest, ARunwayListsTheSidsThatLeadToItAndNoOthers) {
    const struct {
        const char* Airport;
        const char* Runway;
        const char* Sids;
    } cases[] = {
        {"K54T", "08", "BLTWY7 KARRR7 GLOBE1"},
        {"K54T", "26", "BLTWY7 KARRR7 GLOBE1"},
        {"K54T", "14", "GLOBE1"},
        {"K54T", "32", "GLOBE1"},
        {"KABQ", "03", "JEMEZ3 SNDIA1"},
        {"KABQ", "08", "JEMEZ3 SNDIA1"},
        {"KABQ", "21", "FYSTA3 SNDIA1"},
        {"KABQ", "26", "FYSTA3 SNDIA1"},
        {"KABQ", "12", "SNDIA1"},
        {"KABQ", "30", "SNDIA1"},
    };
    for (const bool manual : {false, true}) {
        for (const auto& [airport, runway, sids] : cases) {
            SCOPED_TRACE(testing::Message() << "manual " << manual << " " << airport << runway);
            Set("SidManualMode", manual);
            Depart(airport);
            EXPECT_EQ(Refilled("SidRunway"),
                      std::string(airport) == "K54T" ? "08 26 14 32" : "03 21 08 26 12 30");
            ChooseSidRunway(runway);
            EXPECT_EQ(Refilled("SidNamesByAirport"), sids);
        }
    }
}
