#include "tests/procedures/selection_test.h"

#include <algorithm>
#include <cmath>

#include "tests/support/path_turns.h"

namespace {

using ApproachTest = SelectionTest;

TEST_F(ApproachTest, TheTransitionComesAndGoesWithoutTheFinalApproach) {
    Arrive("XBRN");
    ChooseApproach("I24");
    EXPECT_EQ(Listed("ApproachTransition"), "BAXIL CORVO");
    ChooseTransition("Approach", "CORVO");
    EXPECT_EQ(Rows(), "CORVO D050M CI24 FF24 RW24 (800) HAVEN HAVEN");
    EXPECT_EQ(Applied("Approach"), "I24/CORVO/24");
    EXPECT_EQ(Text("ApproachSelectedCurrentType"), "ILS");

    Set("FlightPlanSetApproachFromApproachTransitionIndex", 2);
    EXPECT_EQ(Rows(), "CI24 FF24 RW24 (800) HAVEN HAVEN");
    Set("ApproachSelectedCurrentName", "");
    EXPECT_EQ(Rows(), "XBRN");
}

TEST_F(ApproachTest, BrowsingDoesNotMoveTheStartOfTheMissedApproach) {
    Arrive("XBRN");
    ChooseApproach("I24");
    Set("ApproachNamesByAirportEnterChar", "x");
    EXPECT_EQ(Applied("Approach"), "//");
    EXPECT_EQ(Rows(Section::FinalApproach), "CI24 FF24 RW24");

    SetManual();
    SetAirport("ApproachSetAirportTo", "XCAR");
    ChooseApproach("D18");
    Depart("XALD");
    EXPECT_EQ(Rows(Section::FinalApproach), "CI24 FF24 RW24");

    EXPECT_TRUE(Rebuilds("ApproachApplyChanges"));
    EXPECT_FALSE(Rebuilds("ApproachApplyChanges"));
    EXPECT_EQ(Rows(Section::FinalApproach), "FD18 RW18");
    EXPECT_EQ(Text("StarGetAirportTo"), "XCAR");
    EXPECT_EQ(Text("ApproachSelectedCurrentType"), "VORDME");

    Set("ApproachClearTemporal", 1);
    Set("ApproachApplyChanges", 1);
    EXPECT_EQ(Rows(), "XALD XCAR");
}

TEST_F(ApproachTest, NorDoesARepeatedLegThatThePreviewLeavesOut) {
    LoadWithProcedures(
        "FINAL,R12,12,R,3\n"
        "IF,FIRST,44.9,-20.6, ,0,0,0,0,0,0,0,0,0,0\n"
        "TF,FIRST,44.9,-20.6,0, ,0,0,124,0,0,0,0,0,0,0,0,0\n"
        "TF,RW12,44.85,-20.44,0, ,0,0,124,7,0,0,0,0,0,0,0,0\n"
        "TF,AWAY,44.8,-20.3,0, ,0,0,124,7,0,0,0,0,0,0,0,0\n");
    Arrive("XALM");
    SetManual();
    ChooseApproach("R12");
    Set("ApproachApplyChanges", 1);
    EXPECT_EQ(Rows(Section::FinalApproach), "FIRST RW12");
    EXPECT_EQ(Rows(Section::MissedApproach), "AWAY");
}

TEST_F(ApproachTest, AHoldAtTheFixBeforeItIsNoRepeatedLeg) {
    Arrive("XBRN");
    SetManual();
    ChooseApproach("I06");
    Set("ApproachApplyChanges", 1);
    EXPECT_EQ(Rows(Section::MissedApproach), "(700) CORVO CORVO");
}

// The legs lie along a meridian, where a tenth of a degree is 6.01 NM.
TEST_F(ApproachTest, ThePreviewJoinsTheTransitionAndTheFinalApproach) {
    LoadWithProcedures(
        "APPTR,R12,12,ONE\n"
        "IF,ONE,44.1,-20.5, ,0,0,0,0,0,0,0,0,0,0\n"
        "TF,TWO,44.2,-20.5,0, ,0,0,10,6,0,0,0,0,0,0,0,0\n"
        "FINAL,R12,12,R,2\n"
        "IF,THREE,44.4,-20.5, ,0,0,0,0,0,0,0,0,0,0\n"
        "TF,FOUR,44.7,-20.5,0, ,0,0,11,18,0,0,0,0,0,0,0,0\n");
    Arrive("XALM");
    SetManual();
    ChooseApproach("R12");
    ChooseTransition("Approach", "ONE");
    EXPECT_EQ(Listed("ApproachPreview"), "ONE TWO THREE FOUR");

    const struct {
        double Index, Latitude, Distance, Accumulated;
    } rows[] = {{-1.4, 44.1, 0, 0},      {1, 44.2, 6.01, 6.01}, {2, 44.4, 12.02, 6.01},
                {3, 44.7, 18.03, 24.04}, {4, 0, 0, 0},          {-1.6, 0, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Index);
        Set("ApproachPreviewIndex", row.Index);
        EXPECT_EQ(Number("ApproachPreviewCurrentHasCoordinates"), row.Latitude != 0);
        EXPECT_EQ(Number("ApproachPreviewCurrentLatitude"), row.Latitude);
        EXPECT_NEAR(Number("ApproachPreviewCurrentDistance"), row.Distance, 0.01);
        EXPECT_NEAR(Number("ApproachPreviewCurrentAccumulatedDistance"), row.Accumulated, 0.01);
    }
    Set("ApproachPreviewIndex", 3);
    EXPECT_EQ(Number("ApproachPreviewCurrentLongitude"), -20.5);
    EXPECT_EQ(Number("ApproachPreviewCurrentHasTurn"), 1);
    EXPECT_EQ(Number("ApproachPreviewCurrentTurn"), 11);
}

TEST_F(ApproachTest, AStarNarrowsOnlyTheApproachesOfItsOwnAirport) {
    Arrive("XALD");
    const std::string all = Refilled("ApproachNamesByAirport");
    ASSERT_EQ(Number("ApproachNamesByAirportNumber"), 2);
    Arrive("XBRN");
    Set("StarSelectedCurrentName", "ORSUN2");
    Arrive("XALD");
    EXPECT_EQ(Refilled("ApproachNamesByAirport"), all);

    Arrive("XBRN");
    Set("StarSelectedCurrentName", "ORSUN2");
    Set("FlightPlanClear", 1);
    Arrive("XALD");
    EXPECT_EQ(Refilled("ApproachNamesByAirport"), all);

    SetManual();
    Arrive("XBRN");
    Set("StarSelectedCurrentName", "ORSUN2");
    Set("StarApplyChanges", 1);
    SetAirport("ApproachSetAirportTo", "XALD");
    EXPECT_EQ(Refilled("ApproachNamesByAirport"), all);
}

// The plan's STAR ends at SOVIN, where the approach transition begins.
TEST_F(ApproachTest, ThePreviewKeepsTheCourseOfAnIfAtTheStartOfItsSection) {
    Arrive("XBRN");
    Set("StarSelectedCurrentName", "ORSUN2");
    ChooseTransition("Star", "VIMRA");
    ChooseApproach("I06");
    ASSERT_THAT(Rows(Section::Star), testing::EndsWith("SOVIN"));
    Set("ApproachManualMode", 1);
    ChooseApproach("I06");
    ChooseTransition("Approach", "SOVIN");
    Set("ApproachPreviewIndex", 0);
    ASSERT_EQ(Text("ApproachPreviewCurrentName"), "SOVIN");
    EXPECT_EQ(Number("ApproachPreviewCurrentHasTurn"), 1);
    EXPECT_EQ(Number("ApproachPreviewCurrentTurn"), 0);
}

TEST_F(ApproachTest, ItStartsFromTheLastLegOfTheStarThatHasAPoint) {
    LoadWithProcedures(
        "STAR,WEST1,ALL,2\n"
        "IF,WEST,44.8,-20.9, ,0,0,0,0,0,0,0,0,0,0\n"
        "TF, ,0,0,0, ,0,0,90,5,0,0,0,0,0,0,0,0\n"
        "FINAL,R30,30,R,1\n"
        "TF,SOUTH,44.7,-20.9,0, ,0,0,0,6,0,0,0,0,0,0,0,0\n");
    Depart("XBRN");
    Arrive("XALM");
    Set("ProcedureDisableAutoFilter", 1);
    Set("StarSelectedCurrentName", "WEST1");
    SetManual();
    ChooseApproach("R30");
    // Due south is 180 true, and the declination here is 10 W.
    EXPECT_NEAR(Number("ApproachPreviewCurrentTurn"), 190, 1);
}

TEST_F(ApproachTest, ItOverfliesTheFixOfAnOutboundLegOnce) {
    constexpr HostPosition kCar{46.525091, -20.273580};
    Depart("XALD");
    Arrive("XCAR");
    Set("ProcedureDisableAutoFilter", 1);
    Set("StarSelectedCurrentName", "FENIX1");  // which ends at CAR
    ChooseApproach("D18");
    ChooseTransition("Approach", "CAR1");
    EXPECT_EQ(std::ranges::count(Host.Gps.Points, kCar), 1);
    Set("StarClearStar", 1);
    EXPECT_EQ(Host.Gps.Points.at(1), kCar);
}

// Final approaches that begin at the fix where their transition ends, at their own coordinates.
class FinalAfterTransitionTest : public SelectionTest {
protected:
    FinalAfterTransitionTest() {
        ReloadAircraft();
        std::filesystem::remove("VellmoraNavigraph/plotwell.db");
        InstallNavData(PROJECT_ROOT "/tests/procedures/finals");
        Load();
        Set("MagneticYear", 24);
        Set("MagneticMonth", 2);
        Set("MagneticDay", 1);
    }
};

// How the GPS path turns from the fix where the final approach begins to the course's own fix,
// from the track on which the aircraft came to the first.
Turns TurnsAfter(const std::vector<HostPosition>& points, HostPosition start, HostPosition end) {
    const auto to = std::ranges::find(points, end);
    const auto from = std::find(std::make_reverse_iterator(to), points.rend(), start);
    // The rows that end there, one for each section, repeat the point.
    const auto before =
        std::find_if(from, points.rend(), [&](HostPosition point) { return !(point == start); });
    if (to == points.end() || from == points.rend() || before == points.rend()) {
        ADD_FAILURE() << "the path does not come to the start and lead on to the fix";
        return {};
    }
    const auto onGlobe = [](HostPosition point) {
        return PointLatLon{point.Latitude, point.Longitude};
    };
    std::vector<PointLatLon> path;
    for (auto point = from.base(); point != to + 1; ++point)
        path.push_back(onGlobe(*point));
    const PointLatLon origin = onGlobe(*from);
    return TurnsOf({origin, Course(onGlobe(*before), origin)}, path);
}

TEST_F(FinalAfterTransitionTest, TheFinalApproachLeavesAlongTheTrackFlown) {
    // Charleston V05-A by way of EEERS: the arc round HVQ ends at CUDGI heading about 168 true,
    // a right angle off the final approach course of 084 (076 true), on whose line CUDGI lies. The
    // aircraft turns left through some 90 degrees onto it. Casselton D31 by way of FAR: the hold
    // ends along the course of 283, which the final approach flies on to TRONA.
    struct Case {
        const char* Airport;
        const char* Approach;
        const char* Transition;
        HostPosition Start, Fix;
        double LeastNet, MostNet;
    };
    const Case cases[] = {
        {"KCRW", "V05-A", "EEERS", {38.322042, -81.978808}, {38.349675, -81.769914}, -135, -60},
        {"K5N8", "D31", "FAR", {46.753336, -96.851319}, {46.815547, -97.076333}, -10, 10},
    };
    for (const Case& test : cases) {
        for (const bool manual : {false, true}) {
            SCOPED_TRACE(testing::Message() << test.Airport << ", manual " << manual);
            Set("FlightPlanClear", 1);
            Set("ApproachManualMode", manual);
            Arrive(test.Airport);
            ChooseApproach(test.Approach);
            ChooseTransition("Approach", test.Transition);
            if (manual) Set("ApproachApplyChanges", 1);
            const Turns turns = TurnsAfter(Host.Gps.Points, test.Start, test.Fix);
            SCOPED_TRACE(testing::Message() << turns);
            EXPECT_LT(std::abs(turns.First), 15);
            EXPECT_GT(turns.Net, test.LeastNet);
            EXPECT_LT(turns.Net, test.MostNet);
            EXPECT_LT(turns.Widest, 50);
        }
    }
}

// At XALM two STARs and two SIDs end at MERLO, where the transition to runway 12 begins with a
// course of 100 to FI12, 8 NM due east (the declination is 10 W). EAST1 and EAST2 come in on that
// course, NORTH1 and NORTH2 from due north, 90 degrees to its left.
class LaterSectionTest : public SelectionTest {
protected:
    LaterSectionTest() {
        LoadWithProcedures(
            "SID,NORTH2,ALL,5\n"
            "IF,NORDA,45.140248,-20.757984, ,0.0,0.0,0,0,0,0,0,0,0,0\n"
            "TF,MERLO,44.890695,-20.757984,0, ,0.0,0.0,0.0,0.0,2,5000,0,0,0,0,0,0\n"
            "SID,EAST2,ALL,5\n"
            "IF,TANSY,44.890153,-21.110232, ,0.0,0.0,0,0,0,0,0,0,0,0\n"
            "TF,MERLO,44.890695,-20.757984,0, ,0.0,0.0,0.0,0.0,2,5000,0,0,0,0,0,0\n"
            "STAR,NORTH1,ALL,5\n"
            "IF,NORDA,45.140248,-20.757984, ,0.0,0.0,0,0,0,0,0,0,0,0\n"
            "TF,MERLO,44.890695,-20.757984,0, ,0.0,0.0,0.0,0.0,3,5000,0,0,0,0,0,0\n"
            "STAR,EAST1,ALL,5\n"
            "IF,TANSY,44.890153,-21.110232, ,0.0,0.0,0,0,0,0,0,0,0,0\n"
            "TF,MERLO,44.890695,-20.757984,0, ,0.0,0.0,0.0,0.0,3,5000,0,0,0,0,0,0\n"
            "APPTR,R12,12,MERLO\n"
            "IF,MERLO,44.890695,-20.757984, ,0.0,0.0,3,5000,0,0,0,0,0,0\n"
            "CF,FI12,44.890849,-20.570117,0,AM,131.2,15.9,100.0,08.0,2,3000,0,0,0,0,0,0\n"
            "FINAL,R12,12,R,2\n"
            "IF,FI12,44.890849,-20.570117,AM,131.2,15.9,2,3000,0,0,0,0,1,0\n"
            "CF,RW12,44.850320,-20.441398,0,AM,129.1,21.9,124.0,06.0,1,390,0,0,0,0,3,1\n"
            "CA,0,124.0,2,1500,0,0,0,0,0,0\n"
            "DF,MERLO,44.890695,-20.757984,1, ,0.0,0.0,2,3000,0,0,0,0,0,0\n");
    }

    // Chooses the SID or the STAR, and then the approach by way of MERLO.
    void Begin(bool manual, const std::string& family, const std::string& name) {
        Set("FlightPlanClear", 1);
        for (const char* mode : {"SidManualMode", "StarManualMode", "ApproachManualMode"}) {
            Set(mode, manual);
        }
        Depart("XALM");
        Arrive("XALM");
        ChooseAndApply(family, name);
        ChooseApproach("R12");
        ChooseTransition("Approach", "MERLO");
        Set("ApproachApplyChanges", 1);
    }

    // In manual mode the choice is applied as well.
    void ChooseAndApply(const std::string& family, const std::string& name) {
        Set(family + "SelectedCurrentName", name);
        Set(family + "ApplyChanges", 1);
    }

    static constexpr HostPosition kMerlo{44.890695, -20.757984};
    static constexpr HostPosition kFi12{44.890849, -20.570117};
};

// The plan is the one that the choices would have made in their new order.
TEST_F(LaterSectionTest, TheSectionsAfterAChoiceTurnFromWhereItNowEnds) {
    const struct {
        const char* Family;
        const char* First;
        const char* Then;
        double LeastNet, MostNet;
    } cases[] = {
        {"Star", "NORTH1", "EAST1", -5, 5},
        {"Star", "EAST1", "NORTH1", -100, -80},
        {"Sid", "NORTH2", "EAST2", -5, 5},
        {"Sid", "EAST2", "NORTH2", -100, -80},
    };
    for (const bool manual : {false, true}) {
        for (const auto& [family, first, then, leastNet, mostNet] : cases) {
            SCOPED_TRACE(testing::Message() << "manual " << manual << ", " << family << " " << first
                                            << " then " << then);
            Begin(manual, family, then);
            const std::vector<HostPosition> chosenInOrder = Host.Gps.Points;
            Begin(manual, family, first);
            ChooseAndApply(family, then);
            EXPECT_EQ(Host.Gps.Points, chosenInOrder);
            const Turns turns = TurnsAfter(Host.Gps.Points, kMerlo, kFi12);
            SCOPED_TRACE(testing::Message() << turns);
            EXPECT_LT(std::abs(turns.First), 45);
            EXPECT_GT(turns.Net, leastNet);
            EXPECT_LT(turns.Net, mostNet);
        }
    }
}

// In manual mode an approach previewed before the STAR changes is applied after it.
TEST_F(LaterSectionTest, APreviewMadeBeforeTheChange) {
    Begin(true, "Star", "EAST1");
    const std::vector<HostPosition> chosenInOrder = Host.Gps.Points;
    Begin(true, "Star", "NORTH1");
    Set("ApproachClearApproach", 1);
    ChooseApproach("R12");
    ChooseTransition("Approach", "MERLO");
    ChooseAndApply("Star", "EAST1");
    Set("ApproachApplyChanges", 1);
    EXPECT_EQ(Host.Gps.Points, chosenInOrder);
}

// Then the plan is the one that the approach alone would have made.
TEST_F(LaterSectionTest, AWithdrawalToo) {
    for (const bool manual : {false, true}) {
        for (const std::string family : {"Sid", "Star"}) {
            SCOPED_TRACE(testing::Message() << "manual " << manual << ", " << family);
            Set("FlightPlanClear", 1);
            Set(family + "ManualMode", manual);
            Set("ApproachManualMode", manual);
            Depart("XALM");
            Arrive("XALM");
            ChooseApproach("R12");
            ChooseTransition("Approach", "MERLO");
            Set("ApproachApplyChanges", 1);
            const std::vector<HostPosition> alone = Host.Gps.Points;
            Begin(manual, family, family == "Sid" ? "NORTH2" : "NORTH1");
            ASSERT_NE(Host.Gps.Points, alone);
            Set(family + "Clear" + family, 1);
            EXPECT_EQ(Host.Gps.Points, alone);
        }
    }
}

}  // namespace
