#include "tests/procedures/selection_test.h"

namespace {

// Applies every part of every procedure of an airport, with nothing else in the plan.
class SweepTest : public SelectionTest {
protected:
    void Sweep(const std::string& airport) {
        Set("FlightPlanClear", 1);
        Depart(airport);
        airport_ = {Number("AirportHelperGetCurrentLatitude"),
                    Number("AirportHelperGetCurrentLongitude")};
        ForEachName("Sid", [&] {
            Set("SidRunwayEnterChar", "x");
            ForEach("SidRunway", "FlightPlanSetSidRunwayFromSidRunwayIndex",
                    [&] { ForEach("SidTransition", "FlightPlanSetSidFromSidTransitionIndex"); });
        });

        Set("FlightPlanClear", 1);
        Arrive(airport);
        Set("StarUseRunwayMode", 1);
        ForEachName("Star", [&] {
            ForEach("StarRunway", "FlightPlanSetStarFromStarRunwayIndex");
            ForEach("StarTransition", "FlightPlanSetStarFromStarTransitionIndex");
        });

        Arrive(airport);
        ForEachName("Approach", [&] {
            ForEach("ApproachTransition", "FlightPlanSetApproachFromApproachTransitionIndex");
        });
    }

    int Plans = 0;

private:
    static constexpr double kNearMiles = 80;

    void ForEachName(const std::string& family, const std::function<void()>& then) {
        const std::string list = family + "NamesByAirport";
        Set(list + "EnterChar", "x");
        ForEach(list, family + "SelectedNameFrom" + list, then);
    }

    void ForEach(const std::string& list, const std::string& choice,
                 const std::function<void()>& then = {}) {
        for (int i = 0; i < Number(list + "Number"); ++i) {
            Set(list + "Index", i);
            SCOPED_TRACE(list + " " + Text(list + "CurrentName"));
            Set(choice, i);
            CheckPlan();
            if (then) then();
        }
    }

    // A comparison with NaN fails, so what is near is finite too.
    void CheckPlan() {
        ++Plans;
        const double rows = Number("FlightPlanGetNumber");
        for (int i = 0; i < rows; ++i) {
            Set("FlightPlanIndex", i);
            const HostPosition row{Number("FlightPlanGetWaypoint1Latitude"),
                                   Number("FlightPlanGetWaypoint1Longitude")};
            ASSERT_LT(airport_.MilesTo(row), kNearMiles) << "row " << i;
            ASSERT_LT(Number("FlightPlanGetDistance"), kNearMiles) << "row " << i;
        }
        ASSERT_GE(Host.Gps.Points.size(), rows);
        for (const HostPosition& point : Host.Gps.Points) {
            ASSERT_LT(airport_.MilesTo(point), kNearMiles) << "a point of the host GPS";
        }
    }

    HostPosition airport_;
};

TEST_F(SweepTest, EveryProcedureOfTheSampleRegionStaysNearItsAirport) {
    for (const char* airport : {"XALD", "XALM", "XBRN", "XCAR", "XDUN"}) {
        SCOPED_TRACE(airport);
        Sweep(airport);
    }
    // 7 SIDs with 14 runways and 10 transitions from them, 4 STARs with 5 runways and 4
    // transitions, and 9 approaches with 13 transitions.
    EXPECT_EQ(Plans, 66);
}

}  // namespace
