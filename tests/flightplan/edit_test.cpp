/*
 * Edits a flight plan by setting properties, as a gauge does, and compares the rows, their
 * distances and the host's GPS points with what the edit should leave. The value set is often the
 * row to act on, and what the property reads afterwards tells whether the edit was carried out.
 * Other properties refer to the row chosen by FlightPlanIndex.
 */
#include "tests/flightplan/plan_test.h"
#include "tests/support/allocation_counter.h"

using testing::ElementsAre;

using Edit = PlanTest;

TEST_F(Edit, JoinsTheLegsAroundAnInsertedOrDeletedRow) {
    AddAirway("B", "D");
    // Reset once the airway is in, to show at the end that none of the edits below raises it.
    Set("FlightPlanUpdateCallback", 0);
    Insert("E");
    Insert("XDEP", 0);
    // An insertion that was carried out leaves -100 here, while a refused one leaves the index
    // that was set.
    EXPECT_EQ(Number("FlightPlanAddIndex"), -100);
    EXPECT_EQ(Rows(), "XDEP B C D E");
    EXPECT_THAT(Column("FlightPlanGetDistance"), Near({kUnset, 2 * kStep, kStep, kStep, kStep}));
    EXPECT_THAT(Column("FlightPlanGetRemainingDistance"),
                Near({0, 0, kStep, 2 * kStep, 3 * kStep}));
    EXPECT_EQ(Number("FlightPlanFirstRouteIndex"), 1);

    Insert("U1", 2);  // due east of B
    EXPECT_NEAR(At(2, "FlightPlanGetInboundCourse"), 89, 1);
    // Row 3 is C, and this is the course of the new leg that reaches it from U1, back to the
    // north-west.
    EXPECT_NEAR(At(3, "FlightPlanGetOutboundCourse"), 303, 1);

    Set("FlightPlanDelete", 2);
    // The first deletion removes U1 and moves C up to row 2, so 2.4, taken as 2, removes C.
    Set("FlightPlanDelete", 2.4);
    EXPECT_EQ(Number("FlightPlanDelete"), 0);
    EXPECT_EQ(Rows(), "XDEP B D E");
    EXPECT_NEAR(At(2, "FlightPlanGetDistance"), 2 * kStep, 0.01);
    EXPECT_EQ(Host.Gps.Points.size(), 4);
    EXPECT_EQ(Number("FlightPlanUpdateCallback"), 0);
}

TEST_F(Edit, IgnoresWhatNamesNoRowOrPoint) {
    AddAirway("B", "C");
    // The rows are 0 and 1, so this names none, and the property keeps its 2 where a deletion
    // would leave 0.
    Set("FlightPlanDelete", 2);
    Set("FlightPlanAddIndex", 1);
    Set("FlightPlanAddFromFromCommonPoint", "unknown");
    Enter(2, "250/5000");
    EXPECT_EQ(Number("FlightPlanDelete"), 2);
    EXPECT_EQ(Number("FlightPlanAddIndex"), 1);
    EXPECT_EQ(Number("FlightPlanGetCreatedBy"), -1);
    EXPECT_EQ(Number("FlightPlanAltitude"), 0);
    EXPECT_EQ(Rows(), "B C");
}

TEST_F(Edit, CountsTitlesAsRowsButDoesNotFlyThem) {
    AddAirway("B", "C");
    Set("FlightPlanAddTitleName", "CRUISE");
    Set("FlightPlanAddTitleDoubleFive", 2.5);
    Set("FlightPlanAddTitle", 1);
    // The first title used up the name and the number, so this one is blank. It goes in at the
    // same row and pushes CRUISE down to row 2.
    Set("FlightPlanAddTitle", 1);
    EXPECT_EQ(Rows(), "B - - C");
    EXPECT_THAT(Column("FlightPlanTitleDoubleFive"), ElementsAre(0, 0, 2.5, 0));
    EXPECT_THAT(Column("FlightPlanGetIsPlanPoint"), ElementsAre(1, 0, 0, 1));
    EXPECT_EQ(Number("FlightPlanLastRouteIndex"), 3);
    EXPECT_EQ(Number("FlightPlanActiveIndex"), 3);
    EXPECT_EQ(Host.Gps.Points.size(), 2);

    Set("FlightPlanIndex", 2);
    EXPECT_EQ(Text("FlightPlanTitleName"), "CRUISE");
    Set("FlightPlanTitleName", "DESCENT");
    Set("FlightPlanTitleDoubleTwo", 7);
    EXPECT_EQ(Text("FlightPlanTitleName"), "DESCENT");
    EXPECT_THAT(Column("FlightPlanTitleDoubleTwo"), ElementsAre(0, 0, 7, 0));

    Set("FlightPlanDelete", 99);
    Set("FlightPlanClearTitles", 1);
    EXPECT_EQ(Rows(), "B C");
    EXPECT_EQ(Number("FlightPlanLastRouteIndex"), 1);
}

TEST_F(Edit, ReadsSpeedAndAltitudeAsAPilotTypesThem) {
    struct Case {
        const char* Typed;
        double Speed, IsMach, Altitude, IsFlightLevel;
    };
    // Spaces and fractions are dropped, empty parts between slashes are skipped and a third part
    // is ignored. A leading point means Mach in hundredths, so .82 is 82. Values stop at their
    // limits, as 600 does at 500. An empty entry clears both values but keeps their formats.
    constexpr Case kCases[] = {
        {"250/FL350", 250, 0, 35000, 1},     {" 2 5 0.9 // 5 000 / 7", 250, 0, 5000, 0},
        {".82/", 82, 1, kUnset, 0},          {"/5000", kUnset, 0, 5000, 0},
        {"/", kUnset, 0, kUnset, 0},         {"600/100000", 500, 0, 50000, 0},
        {"-50/-20000", 0, 0, -9999, 0},      {".9e9/FL99999999999", 999, 1, 50000, 1},
        {"-.5/fl350", kUnset, 0, kUnset, 0}, {"FL350", 70, 1, 10000, 1},
        {"", kUnset, 1, kUnset, 1},
    };
    Insert("A");
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.Typed);
        // Gives every case the same known row, so that "FL350", which lacks a slash, can be seen
        // to change nothing.
        Enter(0, ".70/FL100");
        Enter(0, test.Typed);
        EXPECT_EQ(Number("FlightPlanIsSpeedSet") ? Number("FlightPlanSpeed") : kUnset, test.Speed);
        EXPECT_EQ(Number("FlightPlanIsAltitudeSet") ? Number("FlightPlanAltitude") : kUnset,
                  test.Altitude);
        EXPECT_EQ(Number("FlightPlanIsSpeedMachFormat"), test.IsMach);
        EXPECT_EQ(Number("FlightPlanIsAltitudeFLFormat"), test.IsFlightLevel);
    }
}

TEST_F(Edit, TakesNumbersAsFeetAndKnots) {
    Set("NavigraphAltitudeZeroRound", 2);
    Insert("A");
    Enter(0, ".78/FL350");
    Set("FlightPlanAltitude", 3449.9);
    Set("FlightPlanSpeed", 600);
    EXPECT_EQ(Number("FlightPlanAltitude"), 3400);
    EXPECT_EQ(Number("FlightPlanAltitudeFLFormat"), 34);
    EXPECT_EQ(Number("FlightPlanSpeed"), 500);
    EXPECT_EQ(Number("FlightPlanIsAltitudeFLFormat") + Number("FlightPlanIsSpeedMachFormat"), 0);
    // The sum checks two flags at once: 2 means that both are set, as 0 above means neither.
    EXPECT_EQ(Number("FlightPlanIsUserAltitudeSet") + Number("FlightPlanIsUserSpeedSet"), 2);
}

TEST_F(Edit, AllocatesNothingWhileAGaugePollsRows) {
    AddAirway("B", "E");
    IGaugeCCallback& gauge = MainGauge->Callback();
    // The ids are looked up beforehand, so that only the polling itself is counted.
    const int32_t index = MainGauge->Id("FlightPlanIndex");
    const int32_t name = MainGauge->Id("FlightPlanGetWaypoint1Identifier");
    const int32_t distance = MainGauge->Id("FlightPlanGetDistance");
    const char* text = nullptr;
    double number = 0;
    const auto poll = [&] {
        gauge.SetPropertyNumber(index, 2);
        gauge.GetPropertyText(name, &text);
        gauge.GetPropertyNumber(distance, &number);
    };
    EXPECT_EQ(CountAllocations(poll), 0);
    // Row 2 of B C D E is D, which proves that the poll really read a row.
    EXPECT_STREQ(text, "D");
}
