/*
 * Runs through the procedures of five sample airports and checks after each choice that the plan
 * and the points given to the host GPS lie near the airport. A coordinate read or computed wrongly
 * would show as a far point, without a list of expected fixes for each procedure.
 */
#include "tests/support/gauge_test.h"
#include "tests/support/procedure_sweep.h"

namespace {

constexpr double kNearMiles = 80;

class SweepTest : public GaugeTest {
protected:
    // A comparison with NaN fails, so what is near is finite too.
    void ExpectPlanNearAirport() {
        const HostPosition airport{Number("AirportHelperGetCurrentLatitude"),
                                   Number("AirportHelperGetCurrentLongitude")};
        const double rows = Number("FlightPlanGetNumber");
        for (int i = 0; i < rows; ++i) {
            // The getters below read the row that this index selects, so it has to be set first.
            Set("FlightPlanIndex", i);
            const HostPosition row{Number("FlightPlanGetWaypoint1Latitude"),
                                   Number("FlightPlanGetWaypoint1Longitude")};
            ASSERT_LT(airport.MilesTo(row), kNearMiles) << "row " << i;
            ASSERT_LT(Number("FlightPlanGetDistance"), kNearMiles) << "row " << i;
        }
        // Without this an empty point list would pass the loop that follows.
        ASSERT_GE(Host.Gps.Points.size(), rows);
        for (const HostPosition& point : Host.Gps.Points) {
            ASSERT_LT(airport.MilesTo(point), kNearMiles) << "a point of the host GPS";
        }
    }
};

TEST_F(SweepTest, EveryProcedureOfTheSampleRegionStaysNearItsAirport) {
    LoadSampleRegion();
    int plans = 0;
    for (const char* airport : {"XALD", "XALM", "XBRN", "XCAR", "XDUN"}) {
        SweepProcedures(*MainGauge, airport, [&](const std::string& choice) {
            SCOPED_TRACE(choice);
            // A failed ASSERT leaves just this helper, so the sweep goes on and the plan is still
            // counted.
            ExpectPlanNearAirport();
            ++plans;
        });
    }
    // 7 SIDs with 14 runways and 10 transitions from them, 4 STARs with 5 runways and 4
    // transitions, and 9 approaches with 13 transitions.
    EXPECT_EQ(plans, 66);
}

}  // namespace
