#include <functional>
#include <utility>

#include "tests/flightplan/plan_test.h"

using enum HostEvent;
using Events = std::vector<SentEvent>;

class Guided : public PlanTest {
protected:
    Guided() { Set("AutoPilotEnabled", 1); }

    // One run of the guidance, and the events that it sends.
    Events Step() {
        Host.Frame(18);
        return std::exchange(Host.Events, {});
    }

    // The leg that the GPS is on after it has sequenced to this one.
    int32_t StepOnto(int32_t leg) {
        Host.Gps.ActiveLeg = leg;
        Step();
        return Host.Gps.ActiveLeg;
    }

    // 3000 ft in a step, at a little over a step in ten minutes.
    void PlanClimb() {
        Insert("A");
        Insert("B");
        Insert("C");
        Enter(0, "/5000");
        Enter(1, "210/8000");
        Host.MoveAircraft(40.5, 10, 5000);
        Host.SetGroundSpeed(180.5);
    }
};

TEST_F(Guided, FollowsTheGpsOnlyWhileEnabled) {
    AddAirway("B", "E");
    Set("AutoPilotEnabled", 0);
    Set("AutoPilotAltitudeEnabled", 1);
    Host.Gps.ActiveLeg = 2;
    EXPECT_EQ(Step(), Events());
    EXPECT_EQ(Number("FlightPlanActiveIndex"), 1);

    Set("AutoPilotEnabled", 0.5);
    Host.Gps.ActiveLeg = 3;
    Host.Frame(17);
    EXPECT_EQ(Number("FlightPlanActiveIndex"), 1);
    Host.Frame(1);
    EXPECT_EQ(Number("FlightPlanActiveIndex"), 3);
    EXPECT_EQ(Number("FlightPlanRemainingWholeDistance"), 0);

    for (const int32_t outside : {INT32_MIN, 0, 5, INT32_MAX}) {
        StepOnto(outside);
        EXPECT_EQ(Number("FlightPlanActiveIndex"), 3);
    }
}

TEST_F(Guided, SpreadsAClimbOverTheLegWithinTheLimits) {
    PlanClimb();
    Set("AutoPilotAltitudeEnabled", 1);
    Host.Variable(HostVariable::AutopilotAltitude) = 5000;
    EXPECT_EQ(Step(), (Events{{SetAltitude, 8000}, {SetVerticalSpeed, 300}}));
    EXPECT_EQ(Step(), Events());

    Set("AutoPilotMinVS", 500);
    EXPECT_EQ(Step(), (Events{{SetVerticalSpeed, 500}}));
    Set("AutoPilotMinVS", 0);
    Set("AutoPilotMaxVS", 200);
    Host.MoveAircraft(40.5, 10, 7990);
    EXPECT_EQ(Step(), Events());
    Host.MoveAircraft(40.5, 10, 9000);
    Set("AutoPilotVSAltitudeEnabled", 0);
    EXPECT_EQ(Step(), Events());
    Set("AutoPilotVSAltitudeEnabled", 1);
    EXPECT_EQ(Step(), (Events{{SetVerticalSpeed, -200}}));
}

// The host can still hold a target on the other side of the aircraft: none at all on the runway,
// or the end of a descent when a climb begins.
TEST_F(Guided, SignsTheRateTowardsTheNewTarget) {
    PlanClimb();
    Set("AutoPilotAltitudeEnabled", 1);
    const struct {
        const char* Target;
        double Held;
        Events Sent;
    } cases[] = {{"/8000", 0, {{SetAltitude, 8000}, {SetVerticalSpeed, 300}}},
                 {"/8000", 3000, {{SetAltitude, 8000}, {SetVerticalSpeed, 300}}},
                 {"/2000", 8000, {{SetAltitude, 2000}, {SetVerticalSpeed, -300}}}};
    for (const auto& [target, held, sent] : cases) {
        Enter(1, target);
        Host.Variable(HostVariable::AutopilotAltitude) = held;
        Host.Variable(HostVariable::AutopilotVerticalSpeed) = 0;
        EXPECT_EQ(Step(), sent) << target << " after " << held;
    }
}

// C is level with B. An aircraft that reaches B short of it, or above it, makes up the difference
// by C, within the limits, and once there it is sent 0. A rate towards it that the host holds
// already and that is steep enough stays.
TEST_F(Guided, HoldsALevelRowsAltitude) {
    PlanClimb();
    Enter(2, "/8000");
    Set("AutoPilotAltitudeEnabled", 1);
    Host.Variable(HostVariable::AutopilotAltitude) = 8000;
    Host.Gps.ActiveLeg = 2;
    const struct {
        double Latitude;
        double Feet;
        double MinVS;
        double MaxVS;
        double Held;
        Events Sent;
    } cases[] = {
        // 150 ft in 30.05 NM at 3.008 NM a minute
        {41, 7850, kUnset, -kUnset, 0, {{SetVerticalSpeed, 15}}},
        {41, 7850, kUnset, -kUnset, -300, {{SetVerticalSpeed, 15}}},
        {41, 7850, kUnset, -kUnset, 10, {{SetVerticalSpeed, 15}}},
        {41, 7850, kUnset, -kUnset, 300, {}},
        {41.25, 7900, kUnset, -kUnset, 0, {{SetVerticalSpeed, 20}}},  // 100 ft in the 15.03 NM to
                                                                      // go
        {41, 8150, kUnset, -kUnset, 300, {{SetVerticalSpeed, -15}}},
        {41, 7850, 500, -kUnset, 0, {{SetVerticalSpeed, 500}}},
        {41, 7850, 500, -kUnset, 300, {{SetVerticalSpeed, 500}}},
        {41, 7850, 0, 10, 300, {{SetVerticalSpeed, 10}}},
        {41.25, 8000, 500, -kUnset, 300, {{SetVerticalSpeed, 0}}},
        {41, 7999.99, kUnset, -kUnset, -300, {{SetVerticalSpeed, 0}}},  // under a foot is no rate
        // An altitude that cannot be read counts as far below it, as it does on other legs.
        {41, 1e12, kUnset, 1000, 0, {{SetVerticalSpeed, 1000}}},
    };
    for (const auto& [latitude, feet, minVS, maxVS, held, sent] : cases) {
        SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(feet) + " holding " +
                     std::to_string(held));
        Set("AutoPilotMinVS", minVS);
        Set("AutoPilotMaxVS", maxVS);
        Host.MoveAircraft(latitude, 10, feet);
        Host.Variable(HostVariable::AutopilotVerticalSpeed) = held;
        EXPECT_EQ(Step(), sent);
    }
}

// B is 3000 ft above A, a step on. An aircraft short of the slope, as after a climb that ended
// short, is sent the rate that gets it to B by its fix, within the limits; one on the slope or
// above it the leg's own. A rate held towards B stays while it gets there within 0.1 minute of the
// fix, but a steeper one from before is not kept.
TEST_F(Guided, MakesUpAClimbThatEndedShortByTheFix) {
    PlanClimb();
    Set("AutoPilotAltitudeEnabled", 1);
    Host.Variable(HostVariable::AutopilotAltitude) = 8000;
    const struct {
        double Latitude;
        double Feet;
        double MaxVS;
        double Held;
        Events Sent;
    } cases[] = {
        {40.5, 5000, -kUnset, 0, {{SetVerticalSpeed, 300}}},   // on the slope
        {40.5, 4000, -kUnset, 0, {{SetVerticalSpeed, 400}}},   // 4000 ft in 30.05 NM
        {40.75, 5000, -kUnset, 0, {{SetVerticalSpeed, 600}}},  // 3000 ft in 15.03 NM
        {40.75, 5000, 500, 0, {{SetVerticalSpeed, 500}}},
        {40.75, 5000, -kUnset, 610, {}},
        {40.75, 5000, -kUnset, 650, {{SetVerticalSpeed, 600}}},
        {40.75, 5000, -kUnset, 2500, {{SetVerticalSpeed, 600}}},
        {40.75, 6500, -kUnset, 0, {{SetVerticalSpeed, 300}}},
        {40.75, 6500, -kUnset, 300, {}},
        {40.75, 8500, -kUnset, 0, {{SetVerticalSpeed, -300}}},  // above it, as before
    };
    for (const auto& [latitude, feet, maxVS, held, sent] : cases) {
        SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(feet) + " holding " +
                     std::to_string(held));
        Set("AutoPilotMaxVS", maxVS);
        Host.MoveAircraft(latitude, 10, feet);
        Host.Variable(HostVariable::AutopilotVerticalSpeed) = held;
        EXPECT_EQ(Step(), sent);
    }
}

TEST_F(Guided, StartsADirectLegFromTheAircraft) {
    PlanClimb();
    Set("AutoPilotAltitudeEnabled", 1);
    Set("AutoPilotCruiseAltitude", 17000);
    Host.Variable(HostVariable::AutopilotAltitude) = 17000;
    Set("FlightPlanDirectToIndex", 2);
    EXPECT_EQ(Step(), (Events{{SetVerticalSpeed, 600}}));  // 12000 ft in two steps

    StepOnto(1);
    StepOnto(2);
    EXPECT_EQ(Host.Variable(HostVariable::AutopilotVerticalSpeed), 900);  // 9000 ft in one
}

TEST_F(Guided, SendsNoVerticalSpeedForALegWithoutLength) {
    Insert("A");
    Insert("A");
    Enter(1, "/8000");
    Host.SetGroundSpeed(180);
    Set("AutoPilotAltitudeEnabled", 1);
    EXPECT_EQ(Step(), (Events{{SetAltitude, 8000}}));
    EXPECT_EQ(Step(), Events());
}

TEST_F(Guided, HoldsKnotsOrMach) {
    PlanClimb();
    Set("AutoPilotSpeedEnabled", 1);
    EXPECT_EQ(Step(), (Events{{AirspeedHoldOn, 1}, {SetAirspeed, 210}}));
    Enter(1, ".78/");
    EXPECT_EQ(Step(), (Events{{MachHoldOn, 1}, {SetMach, 78}}));
    EXPECT_EQ(Step(), Events());
    Enter(1, "");  // the cruise speed is in knots, whatever the row held before
    EXPECT_EQ(Step(), (Events{{AirspeedHoldOn, 1}, {SetAirspeed, 250}}));
}

// In the next three plans, a hold has 38 points.
TEST_F(Guided, StaysInAHoldUntilItsAltitudeIsReached) {
    SetDeparture();
    Set("SidSelectedCurrentName", "CLIMB");
    Set("AutoPilotAltitudeEnabled", 1);
    Host.MoveAircraft(40.5, 10, 5900);
    EXPECT_EQ(StepOnto(38), 38);
    EXPECT_EQ(StepOnto(39), 2);
    EXPECT_EQ(Host.Variable(HostVariable::AutopilotVerticalSpeed), 700);

    Host.MoveAircraft(40.5, 10, 6100);
    EXPECT_EQ(StepOnto(39), 2);

    Host.MoveAircraft(40.5, 10, 5902);
    EXPECT_EQ(StepOnto(39), 39);
    EXPECT_EQ(Number("FlightPlanActiveIndex"), 2);
}

TEST_F(Guided, StaysInAManualHoldUntilToldToLeaveIt) {
    SetDestination();
    Set("StarSelectedCurrentName", "STACK");
    Set("FlightPlanExitHold", 1);
    StepOnto(1);
    StepOnto(2);
    EXPECT_EQ(Number("FlightPlanExitHold"), 0);  // it was meant for an earlier hold
    EXPECT_EQ(StepOnto(39), 2);

    Set("FlightPlanExitHold", 1);
    EXPECT_EQ(StepOnto(39), 39);
    EXPECT_EQ(Number("FlightPlanActiveIndex"), 2);
    EXPECT_EQ(Number("FlightPlanIsOnApproach"), 0);
}

// The hold at F lies east of the meridian, and begins at point 2.
TEST_F(Guided, AChangeOfThePlanKeepsTheAircraftInAHoldButFetchesNoneBack) {
    const std::function<void()> changes[] = {[&] { Insert("U2"); }, [&] { SetApproach(); }};
    for (const auto& change : changes) {
        SetDestination();
        Set("StarSelectedCurrentName", "STACK");
        const auto legAfterChangesAt = [&](double latitude, double longitude) {
            Host.MoveAircraft(latitude, longitude, 9000);
            change();
            change();
            Step();
            return Host.Gps.ActiveLeg;
        };
        StepOnto(5);
        EXPECT_EQ(legAfterChangesAt(42.79, 10), 2) << "swung wide, onto the leg out";

        Set("FlightPlanExitHold", 1);
        ASSERT_EQ(StepOnto(39), 39);
        EXPECT_EQ(legAfterChangesAt(42.765, 10.02), 39) << "still nearest to the hold's turn";
        EXPECT_EQ(legAfterChangesAt(42.92, 10), 39);

        Set("FlightPlanExitHold", 0);
        Set("FlightPlanDirectToIndex", 1);
        EXPECT_EQ(StepOnto(39), 2) << "sent back into it";
    }
}

// Only an edit keeps out of a hold an aircraft that has left it.
TEST_F(Guided, SeekingTheNearestLegFindsItHoldsIncluded) {
    SetDeparture();
    Set("SidSelectedCurrentName", "CLIMB");
    Host.MoveAircraft(40.75, 10, 7000);  // on the leg out of the hold at A
    Set("FlightPlanSeekNearest", 1);
    ASSERT_EQ(Host.Gps.ActiveLeg, 39);
    Host.MoveAircraft(40.25, 10, 7000);  // on the leg from XDEP into it
    Set("FlightPlanSeekNearest", 1);
    EXPECT_EQ(Host.Gps.ActiveLeg, 1);
}

// The hold at F has the points 2 to 39, and H is point 40.
TEST_F(Guided, AnEditWhileHoldingKeepsTheAircraftAndItsExitInTheHold) {
    SetDestination();
    Set("StarSelectedCurrentName", "STACK");
    StepOnto(5);
    Host.MoveAircraft(43.1, 10, 9000);  // swung wide, nearest to the leg out to H
    Insert("U2");
    Step();
    EXPECT_EQ(Host.Gps.ActiveLeg, 2);

    Set("FlightPlanExitHold", 1);
    Insert("U1");
    Set("StarSelectedCurrentName", "STACK");
    EXPECT_EQ(Number("FlightPlanExitHold"), 1);
    EXPECT_EQ(StepOnto(39), 39);

    Set("FlightPlanExitHold", 1);
    StepOnto(1);
    StepOnto(2);
    EXPECT_EQ(Number("FlightPlanExitHold"), 0) << "entered again from E";
    StepOnto(5);
    Set("FlightPlanExitHold", 1);
    Set("StarSelectedCurrentName", "PLAIN");
    EXPECT_EQ(Number("FlightPlanExitHold"), 0) << "the hold has gone";
}

TEST_F(Guided, AnEditAboveAHoldThatWasLeftDoesNotTurnTheAircraftRound) {
    SetDeparture();
    Set("SidSelectedCurrentName", "CLIMB");
    Host.MoveAircraft(40.75, 10, 7000);
    Insert("C");
    Step();
    EXPECT_EQ(Host.Gps.ActiveLeg, 39);
}

// Each hold at F has the points 2 to 39. The DF to U2 begins there with 14 points on a turn that
// retraces the hold's first one, and U2 is point 54.
TEST_F(Guided, AnEditAfterAHoldKeepsTheAircraftOutOfIt) {
    const auto midpoint = [&](int32_t leg) {
        const HostPosition& from = Host.Gps.Points[leg - 1];
        const HostPosition& to = Host.Gps.Points[leg];
        return HostPosition{(from.Latitude + to.Latitude) / 2, (from.Longitude + to.Longitude) / 2};
    };
    const std::function<void()> edits[] = {[&] { SetApproach(); }, [&] { Insert("U1"); }};
    for (const char* star : {"STACKDF", "LEVELDF", "ONCEDF"}) {
        for (const auto& edit : edits) {
            SetDestination();
            Set("StarSelectedCurrentName", star);
            ASSERT_EQ(Host.Gps.Points.size(), 56);
            const HostPosition overTheHold = midpoint(20);  // on its outbound leg
            const std::pair<int32_t, HostPosition> cases[] = {{39, Host.Gps.Points[38]},
                                                              {40, midpoint(40)},
                                                              {52, midpoint(52)},
                                                              {53, overTheHold}};
            for (const auto& [leg, aircraft] : cases) {
                SCOPED_TRACE(std::string(star) + " on leg " + std::to_string(leg) +
                             (&edit == edits ? ", rebuilt" : ", inserted"));
                Set("FlightPlanExitHold", 1);
                ASSERT_EQ(StepOnto(leg), leg);
                Host.MoveAircraft(aircraft.Latitude, aircraft.Longitude, 9000);
                edit();
                Step();
                EXPECT_EQ(Host.Gps.ActiveLeg, leg);
                EXPECT_EQ(Number("FlightPlanActiveIndex"), 2);
            }
            Set("FlightPlanSeekNearest", 1);
            EXPECT_EQ(Host.Gps.ActiveLeg, 20) << star;
        }
    }
}

TEST_F(Guided, DistancesAndTheApproachFollowADirectTo) {
    SetDestination();
    AddAirway("B", "E");
    SetApproach();
    ASSERT_EQ(Rows(), "B C D E H RW36 M M");
    Set("FlightPlanDirectToIndex", 4);
    Step();
    EXPECT_NEAR(Number("FlightPlanRemainingWholeDistance"), 1.5 * kStep, 0.01);
    EXPECT_NEAR(At(5, "FlightPlanGetRemainingDistance"), kStep, 0.01);
    EXPECT_EQ(Number("FlightPlanIsOnApproach"), 1);
    Set("FlightPlanDirectToIndex", 3);
    EXPECT_EQ(Number("FlightPlanIsOnApproach"), 0);
}

TEST_F(Guided, ClosesAHoldAtTheEndOfThePlanOnItsLastLeg) {
    SetDestination();
    SetApproach();
    ASSERT_EQ(Host.Gps.Points.size(), 3 + 38);
    EXPECT_EQ(Number("FlightPlanIsOnApproach"), 1);
    EXPECT_EQ(StepOnto(39), 39);
    EXPECT_EQ(StepOnto(40), 4);

    Set("FlightPlanExitHold", 1);
    EXPECT_EQ(StepOnto(40), 40);
    Set("FlightPlanExitHold", 0);
    Step();
    EXPECT_EQ(Host.Gps.ActiveLeg, 4);
}
