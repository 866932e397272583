/*
 * Checks what reaches the host's GPS when the plan changes: its points, its active leg and its
 * callbacks. The tests write gauge properties through the fixture and then read the simulated host
 * directly, so the order of moving the aircraft and changing the plan matters.
 */
#include "tests/flightplan/plan_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

using GpsCopy = PlanTest;

TEST_F(GpsCopy, ReplacesThePointsAndActivatesTheNearestLeg) {
    Host.Gps.Points = {{1, 1}, {2, 2}, {3, 3}};
    Set("FlightPlanSeekNearest", 1);
    EXPECT_EQ(Host.Gps.Points.size(), 3);

    // The aircraft must be in place before the airway is added: 41.7 lies between C (41.5) and D
    // (42), so the leg that ends at point 2 becomes active.
    Host.MoveAircraft(41.7, 10.1, 0);
    AddAirway("B", "D");
    EXPECT_EQ(Host.Gps.Points, (std::vector<HostPosition>{{41, 10}, {41.5, 10}, {42, 10}}));
    EXPECT_EQ(Host.Gps.ActiveLeg, 2);
    EXPECT_THAT(Column("FlightPlanStatus"), ElementsAre(0, 0, 1));

    Host.MoveAircraft(41.2, 9.9, 0);
    Set("FlightPlanSeekNearest", 1);
    EXPECT_EQ(Host.Gps.ActiveLeg, 1);
    EXPECT_NEAR(Number("FlightPlanRemainingWholeDistance"), kStep, 0.01);

    Set("FlightPlanClear", 1);
    EXPECT_THAT(Host.Gps.Points, IsEmpty());
}

TEST_F(GpsCopy, GoesDirectByTheLegThatEndsAtAFixOrBeginsAFigure) {
    SetDeparture();
    Set("SidSelectedCurrentName", "CLIMB");
    ASSERT_EQ(Rows(), "XDEP A B");
    // XDEP gives one point, the hold at A 38 and B one, so A's figure begins at point 1 and B is
    // point 39. Row 0 has no leg before it and shares leg 1 with row 1.
    ASSERT_EQ(Host.Gps.Points.size(), 1 + 38 + 1);
    for (const auto& [row, leg] : {std::pair{2, 39}, {1, 2}, {0, 1}}) {
        Set("FlightPlanDirectToIndex", row);
        EXPECT_EQ(Host.Gps.ActiveLeg, leg);
        EXPECT_EQ(Number("FlightPlanActiveIndex"), row);
    }
}

TEST_F(GpsCopy, ReadsAHeadingWithoutMovingTheCursorOfTheGps) {
    Insert("B");
    Insert("U1");
    Host.Gps.SelectedPoint = 7;
    EXPECT_EQ(At(1, "FlightPlanGetFsxMagneticHeading"), 90);
    EXPECT_EQ(Host.Gps.SelectedPoint, 7);
}

TEST_F(GpsCopy, StillChoosesTheActiveRowWithoutAGps) {
    MainGauge.reset();
    Host.Register(kHostGpsName, nullptr);
    ReloadAircraft();
    Load();
    Host.MoveAircraft(41.7, 10, 0);
    AddAirway("B", "E");
    Set("AutoPilotEnabled", 1);
    Set("AutoPilotAltitudeEnabled", 1);
    Host.Frame(18);
    EXPECT_EQ(Number("FlightPlanActiveIndex"), 2);
    EXPECT_THAT(Host.Gps.Points, IsEmpty());
    EXPECT_THAT(Host.Events, IsEmpty());
}

TEST_F(GpsCopy, EndsWithTheAircraft) {
    AddAirway("B", "E");
    ReloadAircraft();
    EXPECT_EQ(Number("FlightPlanGetNumber") + Number("FlightPlanIsRouteSet"), 0);
    EXPECT_EQ(Host.Gps.LiveCallbacks, 2);  // the new aircraft's, and the gauge that we made of it

    Host.UnloadAircraft();
    EXPECT_EQ(Host.Gps.LiveCallbacks, 0);
    Set("FlightPlanAddTitle", 0);  // from a gauge that has outlived its aircraft
    // B, C, D and E, copied before the reload, are still there.
    EXPECT_EQ(Host.Gps.Points.size(), 4);
}

TEST_F(GpsCopy, GetsNoPointFromAClearedSlot) {
    Insert("A");
    Set("CommonPointHelperClear", "fix");
    Set("FlightPlanAddFromFromCommonPoint", "fix");
    EXPECT_EQ(Host.Gps.Points, (std::vector<HostPosition>{{40.5, 10}}));
}
