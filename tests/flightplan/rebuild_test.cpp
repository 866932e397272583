/*
 * Checks how the plan is put together again from its sources (airports, SID, airways, STAR,
 * approach and aircraft point) whenever one of them is chosen, and what becomes of rows and values
 * that the pilot entered. The tests set gauge properties in the order a pilot would and compare
 * row names and columns. Many properties act on the row that FlightPlanIndex last selected, and
 * At, Column and Rows all move that selection, so the order of reads and writes matters.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "tests/flightplan/plan_test.h"

using testing::ElementsAre;

class Rebuild : public PlanTest {
protected:
    // Gives the twelve rows XDEP A B C D E F G H RW36 M M, on which the fixed row numbers in the
    // tests below rely: 5 is E, 6 is F and 7 is G.
    void PlanGateToGate() {
        SetDeparture();
        SetDestination();
        Set("SidSelectedCurrentName", "PLAIN");
        AddAirway("B", "E");
        Set("StarSelectedCurrentName", "PLAIN");
        SetApproach();
    }

    // First and last row of a section, or -1 twice when no row belongs to it.
    std::vector<double> Indices(const std::string& section) {
        return {Number("FlightPlanFirst" + section + "Index"),
                Number("FlightPlanLast" + section + "Index")};
    }
};

TEST_F(Rebuild, JoinsTheSectionsWithEachSharedFixOnce) {
    PlanGateToGate();
    // The second M is the hold, which is kept although it repeats the fix and its altitude. The
    // data has that hold twice.
    EXPECT_EQ(Rows(), "XDEP A B C D E F G H RW36 M M");
    // At a join only one section owns the shared fix: B stays with the SID (1), while E goes to
    // the STAR (3) and not to the airway (2). The route is therefore just C and D, rows 3 and 4.
    EXPECT_THAT(Column("FlightPlanGetCreatedBy"), ElementsAre(0, 1, 1, 2, 2, 3, 3, 3, 3, 5, 7, 7));
    EXPECT_THAT(Column("FlightPlanType"), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(At(11, "FlightPlanGetIsHold"), 1);
    // XDEP to H is seven steps, and the rows after H add one and a half. F lies on the meridian
    // between E and G, so it adds no detour.
    EXPECT_NEAR(Number("FlightPlanWholeDistance"), 8.5 * kStep, 0.01);

    EXPECT_EQ(Number("FlightPlanAirportFromIndex"), 0);
    EXPECT_THAT(Indices("Sid"), ElementsAre(1, 2));
    EXPECT_THAT(Indices("Route"), ElementsAre(3, 4));
    EXPECT_THAT(Indices("Star"), ElementsAre(5, 8));
    EXPECT_THAT(Indices("Approach"), ElementsAre(-1, -1));
    EXPECT_THAT(Indices("Final"), ElementsAre(9, 9));
    EXPECT_THAT(Indices("FinalFrustrated"), ElementsAre(10, 11));
    // The approach leads to the runway, so the destination has no row of its own, although it was
    // set.
    EXPECT_EQ(Number("FlightPlanAirportToIndex"), -1);
    EXPECT_EQ(Number("FlightPlanUpdateCallback"), 1);

    // B begins the airway but belongs to the SID, so it names no airway.
    EXPECT_EQ(At(2, "FlightPlanGetRouteCreatedByIndex"), -1);
    EXPECT_EQ(At(4, "FlightPlanGetRouteCreatedByIndex"), 0);
    // These texts describe row 4, which the At call just above left selected.
    EXPECT_EQ(Text("FlightPlanGetRouteCreatedByFrom") + Text("FlightPlanGetRouteCreatedByVia") +
                  Text("FlightPlanGetRouteCreatedByTo"),
              "BJ1E");

    // The option is set before the approach is chosen again, and the plan built by that choice has
    // XDST between the runway and the missed approach.
    Set("FlightPlanDontSkipToAirportOnApproach", 1);
    SetApproach();
    EXPECT_EQ(Rows(), "XDEP A B C D E F G H RW36 XDST M M");
}

TEST_F(Rebuild, GivesAStarsFirstFixTheCourseThatLeadsThere) {
    SetDestination();
    Insert("U2");
    // The start has to be taken from the slot now, because the next Insert fills the same slot
    // with E. The rows that the two Inserts add are gone after the rebuild, as keep mode is off.
    Set("RouteCurrentStartFromCommonPoint", "fix");
    Insert("E");
    Set("RouteCurrentEndFromCommonPoint", "fix");
    Set("RouteSetCurrentRoute", -1);
    Set("StarSelectedCurrentName", "PLAIN");
    ASSERT_EQ(Rows(), "U2 E F G H XDST");
    // E is the STAR's own row, but its course comes from U2, the row before it: atan(44.5 / 30) is
    // 56° west of north, which is 304°.
    EXPECT_NEAR(At(1, "FlightPlanGetInboundCourse"), 304, 1.5);  // 30 miles north, 44.5 west
}

TEST_F(Rebuild, KeepsTheOtherFixOfARouteOfOneSegment) {
    SetDeparture();
    Set("SidSelectedCurrentName", "PLAIN");
    AddAirway("B", "C");
    // The SID already supplies B, so the airway adds only C. In the second half the STAR supplies
    // E and the airway adds only D, although the STAR was chosen first.
    EXPECT_EQ(Rows(), "XDEP A B C");

    Set("FlightPlanClear", 1);
    SetDestination();
    Set("StarSelectedCurrentName", "PLAIN");
    AddAirway("D", "E");
    EXPECT_EQ(Rows(), "D E F G H XDST");
}

TEST_F(Rebuild, KeepsTheEndOfAPieceThatTheNextDoesNotStartFrom) {
    AddAirway("B", "C");
    AddAirway("D", "E");
    EXPECT_EQ(Rows(), "B C D E");
    // C ends the first airway and D starts the second. As they differ, neither is dropped as
    // shared, and each keeps the index of its own airway.
    EXPECT_THAT(Column("FlightPlanGetRouteCreatedByIndex"), ElementsAre(0, 0, 1, 1));
}

TEST_F(Rebuild, ClimbsToTheCruiseAndComesDownOnOnePathAndCarriesSpeedsForward) {
    PlanGateToGate();
    // A and the airway fixes C and D are at the cruise altitude, 28000 ft, until the 3° path back
    // from E, at or below 9000 ft a step on, meets it: D is at 9000 + 318 × 30.05 ft. F and G, on
    // the path back from H, do not climb above E.
    EXPECT_THAT(Column("FlightPlanAltitude"), ElementsAre(500, 28000, 6500, 28000, 18557, 9000,
                                                          9000, 9000, 3000, 950, 4000, 4000));
    // E's 2 marks its at-or-below 9000 ft.
    EXPECT_THAT(Column("FlightPlanAltitudeConstraint"),
                ElementsAre(0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0));
    // 230 kt runs from A to G, and H's 180 kt to the runway. XDEP, before the first speed, and the
    // missed approach rows get none.
    EXPECT_THAT(Column("FlightPlanSpeed"),
                ElementsAre(0, 230, 230, 230, 230, 230, 230, 230, 180, 180, 0, 0));
}

// D lies on the path back from E, 30.05 NM on, and F and G after E go no higher, however E's
// altitude changes.
TEST_F(Rebuild, FollowsAnAltitudeTypedWithoutARebuild) {
    PlanGateToGate();
    const auto around = [this] {
        return std::vector{At(4, "FlightPlanAltitude"), At(6, "FlightPlanAltitude"),
                           At(7, "FlightPlanAltitude")};
    };
    // The altitude below is written to the selected row, and around() moves the selection, so E is
    // selected first. Enter selects its row itself.
    Set("FlightPlanIndex", 5);
    Set("FlightPlanAltitude", 6000);
    // A typed altitude moves its neighbours at once: D becomes 6000 + 9557 = 15557 ft, and F and G
    // come down to 6000.
    EXPECT_THAT(around(), ElementsAre(15557, 6000, 6000));
    Enter(5, "/FL120");
    EXPECT_THAT(around(), ElementsAre(21557, 12000, 12000));
    Enter(5, "");
    EXPECT_THAT(around(), ElementsAre(18557, 9000, 9000));
    Enter(6, "/8000");
    // F's own 8000 ft holds G down as well, while D still follows E at 9000 ft.
    EXPECT_THAT(around(), ElementsAre(18557, 8000, 8000));
}

TEST_F(Rebuild, StartsAtTheAircraftPointUntilTheNextChange) {
    AddAirway("B", "C");
    // Lowers the flag that adding the airway raised, so that the next check can tell whether an
    // update ran. With no aircraft point set, none does.
    Set("FlightPlanUpdateCallback", 0);
    Set("AircraftPointUpdateFlightPlan", 1);
    EXPECT_EQ(Number("FlightPlanUpdateCallback"), 0);

    Set("AircraftPointIcao", "PPOS");
    Set("AircraftPointLatitude", 40.5);
    Set("AircraftPointLongitude", 10);
    Set("AircraftPointAltitude", 3456.9);
    EXPECT_EQ(Number("AircraftPointAltitude"), 3456);
    // Rounds to two zeros: 3456 ft becomes 3500 ft on the row.
    Set("NavigraphAltitudeZeroRound", 2);
    Set("AircraftPointUpdateFlightPlan", 1);
    EXPECT_EQ(Rows(), "PPOS B C");
    EXPECT_EQ(At(0, "FlightPlanAltitude"), 3500);
    // The first row has no leg before it, so its distance is the unset value and not 0.
    EXPECT_THAT(Column("FlightPlanGetDistance"), Near({kUnset, kStep, kStep}));

    AddAirway("C", "D");
    EXPECT_EQ(Rows(), "B C D");
    // The change of the airways also empties the stored point, so a later update cannot bring PPOS
    // back by itself.
    EXPECT_EQ(Text("AircraftPointIcao"), "");

    Set("AircraftPointIcao", "PPOS");
    Set("AircraftPointClear", 1);
    Set("AircraftPointUpdateFlightPlan", 1);
    EXPECT_EQ(Rows(), "B C D");
}

TEST_F(Rebuild, CarriesUserRowsOverOnlyInKeepMode) {
    struct Case {
        // Doubles, because a gauge can write a fraction: 1.4 acts as mode 1, while 0 and 2 both
        // drop the user row.
        double KeepMode, IndexBefore;
        int InsertAt;
        const char* Expected;
    };
    for (const Case& test : {Case{0, 0, 1, "XDEP A B"}, Case{2, 0, 1, "XDEP A B"},
                             Case{1, 1, 1, "XDEP U1 A B"}, Case{1, 0, 1, "XDEP A U1 B"},
                             Case{1.4, 0, 0, "U1 XDEP A B"}, Case{1, 1, 3, "XDEP A B U1"}}) {
        Set("FlightPlanClear", 1);
        Set("FlightPlanKeepMode", test.KeepMode);
        Set("FlightPlanKeepIndexBefore", test.IndexBefore);
        SetDeparture();
        Set("SidSelectedCurrentName", "PLAIN");
        // Row 1 puts U1 between XDEP and A. After the SID changes, the setting 1 leaves it there,
        // and the setting 0 brings it out one place later, behind A.
        Insert("U1", test.InsertAt);
        Set("SidSelectedCurrentName", "CLIMB");  // to the same fixes, with a hold at A
        EXPECT_EQ(Rows(), test.Expected);
    }
}

TEST_F(Rebuild, FromUnchangedSourcesLeavesEveryUserRowWhereItIs) {
    Set("FlightPlanKeepMode", 1);
    // Two switches in one number: variant 3 gives 3 % 2 = 1 and 3 / 2 = 1, so the four values
    // cover all combinations.
    for (const int variant : {0, 1, 2, 3}) {
        Set("FlightPlanKeepIndexBefore", variant % 2);
        Set("FlightPlanDontSkipToAirportOnApproach", variant / 2);
        // Covers each place in the plan of twelve rows, or thirteen with XDST, up to its end. Keep
        // mode is set once before the loops, so these checks also need FlightPlanClear to leave it
        // alone.
        for (int row = 0; row <= 13; ++row) {
            Set("FlightPlanClear", 1);
            PlanGateToGate();
            Insert("U1", row);
            Insert("U2", row + 1);  // no user row repeats the one before it
            Insert("U1", row + 3);
            Insert("U2");
            const std::string rows = Rows();
            const double distance = Number("FlightPlanWholeDistance");
            // Added after the names were taken. The rebuild drops the title, so the names must
            // match those without it.
            Set("FlightPlanAddTitle", row / 2);
            SetApproach();
            EXPECT_EQ(Rows(), rows) << variant;
            EXPECT_NEAR(Number("FlightPlanWholeDistance"), distance, 0.01) << rows;
        }
    }
}

TEST_F(Rebuild, DropsARowThatRepeatsTheOneBeforeItUserRowsToo) {
    Set("FlightPlanKeepMode", 1);
    for (const int before : {0, 1}) {
        Set("FlightPlanClear", 1);
        Set("FlightPlanKeepIndexBefore", before);
        SetDestination();
        Insert("E", 0);
        // With 9000 ft typed, the user's E matches the STAR's first fix in name and altitude, so
        // only one of them stays. The STAR is chosen a second time to show that the result is
        // stable.
        Enter(0, "/9000");
        Set("StarSelectedCurrentName", "PLAIN");  // whose IF is E at 9000 ft
        EXPECT_EQ(Rows(), "E F G H XDST") << before;
        Set("StarSelectedCurrentName", "PLAIN");
        EXPECT_EQ(Rows(), "E F G H XDST") << before;
    }
}

TEST_F(Rebuild, GivesALegFromOffTheGlobeNoCourseAndNoLength) {
    AddAirway("B", "C");
    // Setting the latitude alone is enough for the point to become a row, without a name.
    Set("AircraftPointLatitude", NAN);
    Set("AircraftPointUpdateFlightPlan", 1);
    EXPECT_EQ(At(1, "FlightPlanGetInboundCourse"), kUnset);
    EXPECT_THAT(Column("FlightPlanGetDistance"), Near({kUnset, kUnset, kStep}));
    // The unset lengths are left out of the sum. Adding -9999999 would spoil the total.
    EXPECT_NEAR(Number("FlightPlanWholeDistance"), kStep, 0.01);

    // Removes B, so C now follows the point off the globe and its leg loses its length too.
    Set("FlightPlanDelete", 1);
    EXPECT_THAT(Column("FlightPlanGetDistance"), ElementsAre(kUnset, kUnset));
}

TEST_F(Rebuild, PutsANewAirportAmongTheKeptRowsWhereTheGaugeSays) {
    Set("FlightPlanKeepMode", 1);
    Insert("A");
    Insert("B");
    Insert("C");
    Set("FlightPlanAlgorithmIndex", 1);
    SetDeparture();
    EXPECT_EQ(Rows(), "A XDEP B C");
    // The index serves one insertion and then goes back to -99, so it has to be set again for the
    // destination.
    EXPECT_EQ(Number("FlightPlanAlgorithmIndex"), -99);

    Set("FlightPlanAddTitle", 0);
    // Counts rows without the title, which the rebuild removes: in A XDEP B C, place 3 is after B.
    // Counting the title would have put XDST before B.
    Set("FlightPlanAlgorithmIndex", 3);
    SetDestination();
    EXPECT_EQ(Rows(), "A XDEP B XDST C");
}

TEST_F(Rebuild, KeepsAMachSpeedAMachSpeed) {
    Set("FlightPlanKeepMode", 1);
    Insert("A");
    // Set before the entry, so that ".785" is stored as the whole number 785 with three decimals.
    // Number, Mach flag and decimals are carried to B and C together; the typed altitude is not,
    // and they are at the cruise, 28000 ft.
    Set("FlightPlanSpeedDecimalPow", 3);
    Enter(0, ".785/FL350");
    AddAirway("B", "C");
    EXPECT_EQ(Rows(), "A B C");
    EXPECT_THAT(Column("FlightPlanSpeed"), ElementsAre(785, 785, 785));
    EXPECT_THAT(Column("FlightPlanIsSpeedMachFormat"), ElementsAre(1, 1, 1));
    EXPECT_THAT(Column("FlightPlanSpeedDecimalPow"), ElementsAre(3, 3, 3));
    EXPECT_THAT(Column("FlightPlanAltitude"), ElementsAre(35000, 28000, 28000));
}

TEST_F(Rebuild, LevelsARunOfLegsWithoutLength) {
    Set("FlightPlanKeepMode", 1);
    Insert("A");
    Insert("A");
    Insert("A");
    Enter(0, "/5000");
    // Types only a speed, so the row still needs an altitude from its neighbours. Over legs of
    // zero miles there is no slope between 5000 and 8000 ft, and it takes the 5000 of the row
    // before.
    Enter(1, "200/");
    Enter(2, "/8000");
    AddAirway("B", "C");
    EXPECT_THAT(Column("FlightPlanAltitude"), ElementsAre(5000, 5000, 8000, 28000, 28000));
}

TEST_F(Rebuild, WritesTheRouteLogWhileItIsSwitchedOn) {
    SetDeparture();
    EXPECT_FALSE(std::filesystem::exists("route_log.csv"));

    Set("DebugLogFlightPlan", 1);
    Set("FlightPlanAddTitle", 0);
    Set("SidSelectedCurrentName", "PLAIN");
    // Switched off before the destination is set, so the file keeps the plan as the SID left it,
    // without XDST.
    Set("DebugLogFlightPlan", 0);
    SetDestination();
    std::stringstream log;
    log << std::ifstream("route_log.csv").rdbuf();
    // XDEP has no leg before it. Its unset distance, -9999999, is printed with six significant
    // digits as -1e+07, while the unset course appears in full.
    EXPECT_EQ(log.str(),
              "NAME\tLATITUDE\tLONGITUDE\tALTITUDE\tSPEED\tDISTANCE\tTOTAL DISTANCE\tCOURSE\t"
              "LineStringColor\r\n"
              "1-XDEP-0\t40\t10\t500\t0\t-1e+07\t60.1074\t-9999999\tYellow\r\n"
              "2-A-0\t40.5\t10\t28000\t230\t30.0537\t30.0537\t360\tYellow\r\n"
              "3-B-0\t41\t10\t6500\t230\t30.0537\t30.0537\t360\tYellow\r\n");
}

// What the pilot typed stays on the rows of every section that a choice does not replace, and on
// those that it works out again; a row of another leg takes the procedure's own.
TEST_F(Rebuild, AnotherChoiceKeepsWhatWasTypedOnTheRowsThatItKeeps) {
    const auto otherStar = [this] { Set("StarSelectedCurrentName", "STACK"); };
    const auto sameApproach = [this] { SetApproach(); };
    const auto otherSid = [this] { Set("SidSelectedCurrentName", "CLIMB"); };
    const struct {
        const char* Fix;
        const char* Typed;
        std::function<void()> Then;
        double Altitude, Speed;
    } cases[] = {
        {"B", "/FL240", otherStar, 24000, 230},  // the SID's last fix
        {"C", "280/FL310", otherStar, 31000, 280},
        {"RW36", "160/1200", otherStar, 1200, 160},  // in a final approach worked out again
        {"F", "210/12000", sameApproach, 12000, 210},
        {"H", "/3500", sameApproach, 3500, 180},
        {"XDEP", "/600", otherSid, 600, 0},
        {"F", "210/12000", otherStar, 9000, 230},  // the STAR's hold
        {"A", "200/5000", otherSid, 6000, 0},      // the SID's hold
    };
    for (const auto& [fix, typed, then, altitude, speed] : cases) {
        // Typed values on a section's rows have to survive in both modes, unlike the user's own
        // rows, which stay only in mode 1.
        for (const bool keepMode : {false, true}) {
            SCOPED_TRACE(testing::Message() << fix << " " << typed << ", keep mode " << keepMode);
            Set("FlightPlanClear", 1);
            Set("FlightPlanKeepMode", keepMode);
            PlanGateToGate();
            then();
            // The first pass, with nothing typed, records the names that the second pass must end
            // with, so a typed value may not add, drop or split a row.
            const std::string rows = Rows();  // as they are without a typed value
            Set("FlightPlanClear", 1);
            PlanGateToGate();
            // Looks the row up by name each time, because the choice made in between can shift it.
            // The first match counts, and it is left selected.
            const auto row = [&] {
                for (int index = 0; index < Number("FlightPlanGetNumber"); ++index) {
                    Set("FlightPlanIndex", index);
                    if (Text("FlightPlanGetWaypoint1Identifier") == fix) return index;
                }
                ADD_FAILURE() << fix << " is not in " << Rows();
                return 0;
            };
            Enter(row(), typed);
            then();
            EXPECT_EQ(At(row(), "FlightPlanAltitude"), altitude);
            EXPECT_EQ(At(row(), "FlightPlanSpeed"), speed);
            EXPECT_EQ(Rows(), rows);
        }
    }

    // Typed as numbers, and then cleared, when the row follows the path again: G has no altitude
    // of its own and, after E at 9000 ft, does not climb to the path back from H.
    Set("FlightPlanClear", 1);
    PlanGateToGate();
    Set("FlightPlanIndex", 7);
    ASSERT_EQ(Text("FlightPlanGetWaypoint1Identifier"), "G");
    Set("FlightPlanAltitude", 8000);
    Set("FlightPlanSpeed", 220);
    otherSid();
    EXPECT_EQ(At(7, "FlightPlanAltitude"), 8000);
    EXPECT_EQ(At(7, "FlightPlanSpeed"), 220);
    // An empty entry clears speed and altitude together, including values that were set as
    // numbers.
    Enter(7, "");
    EXPECT_EQ(At(7, "FlightPlanAltitude"), 9000);  // cleared after the choice that kept it
    otherSid();                                    // which has no speed, where the first had 230 kt
    EXPECT_EQ(At(7, "FlightPlanAltitude"), 9000);
    EXPECT_EQ(At(7, "FlightPlanSpeed"), 0);
}
