/*
 * Runs the simulated host through loading, reloading and releasing aircraft, and checks that
 * callbacks which outlive their turn do no harm. The tests keep extra references to play a host
 * that lets go late, then drive frames and look at the flight plan, the autopilot or the GPS. The
 * last test goes through every order of releasing the parts and stopping the module.
 */
#include <algorithm>
#include <array>

#include "simhost/element.h"
#include "tests/support/gauge_test.h"
#include "tests/support/procedure_sweep.h"

namespace {

using LifeCycle = GaugeTest;

TEST_F(LifeCycle, TheLoadWaitsForTheGate) {
    // 1e-50 is not zero and must still count as closed, so a plain test for nonzero would open the
    // gate too early.
    for (const double closed : {0.0, 1e-50}) {
        Host.Variable(HostVariable::LoadGate) = closed;
        Host.Frame(100);
        EXPECT_EQ(Number("NavigraphStartLoading"), 0) << closed;
    }
    LoadSampleRegion();
    EXPECT_EQ(Number("NavigraphStartLoading"), 1);

    // Cleared by hand, so that a second load would show up as a 1.
    Set("NavigraphStartLoading", 0);
    Host.Frame(100);
    EXPECT_EQ(Number("NavigraphStartLoading"), 0) << "one aircraft loads once";
}

TEST_F(LifeCycle, AnAircraftReleasedLateLeavesTheNewOneAlone) {
    LoadSampleRegion();
    HostRef<IAircraftCCallback> old(Host.Aircraft("vellmora"));
    // This reference keeps the old aircraft alive across the reload, so that its update and its
    // release both happen while the new one is in use.
    old->AddRef();
    ReloadAircraft();
    Load();
    old->Update();
    old.reset();

    SetAirport(*MainGauge, "FlightPlanSetStartFromAirport", "XALD");
    EXPECT_EQ(Number("FlightPlanGetNumber"), 1);
    EXPECT_EQ(Host.Gps.Points.size(), 1);
}

TEST_F(LifeCycle, TheFirstAircraftTakesOverFromASecondThatIsReleased) {
    LoadSampleRegion();
    // The second aircraft is released as soon as it is created, so the load and the autopilot
    // below must be the work of the first.
    Host.Panel("vellmora")->CreateAircraftCCallback(1)->Release();
    Host.Frame();
    ASSERT_EQ(Number("NavigraphStartLoading"), 1);
    Load();

    SetAirport(*MainGauge, "FlightPlanSetStartFromAirport", "XALD");
    SetAirport(*MainGauge, "FlightPlanSetEndFromAirport", "XBRN");
    Set("AutoPilotEnabled", 1);
    Set("AutoPilotAltitudeEnabled", 1);
    Host.Frame(18);
    EXPECT_EQ(Host.Variable(HostVariable::AutopilotAltitude), 160);
}

// What is left goes on being used, so the sanitizers see whatever dangles.
TEST_F(LifeCycle, TheHostMayLetGoInAnyOrder) {
    LoadSampleRegion();
    enum Step { ReleaseAircraft, ReleaseGauge, ReleaseDrawable, StopModule };
    // The enumerators are listed in ascending order, which next_permutation needs to reach all 24
    // orders before it returns false.
    std::array order = {ReleaseAircraft, ReleaseGauge, ReleaseDrawable, StopModule};
    do {
        // Every order contains StopModule, so the module has to be started afresh for each round.
        Host.StartModule(LinkedModule());
        ReloadAircraft();
        Load();
        HostRef<IAircraftCCallback> aircraft(Host.Aircraft("vellmora"));
        aircraft->AddRef();
        Host.UnloadAircraft();
        std::optional<Element> map(std::in_place, *MainGauge, "navigraph", DrawSize{100, 100});

        for (const Step step : order) {
            if (MainGauge) SetAirport(*MainGauge, "FlightPlanSetStartFromAirport", "XALD");
            if (MainGauge) Set("ForceUpdateMapPoints", 1);
            Host.Frame(18);
            if (aircraft) aircraft->Update();
            if (map) map->Frame();

            if (step == ReleaseAircraft) aircraft.reset();
            if (step == ReleaseGauge) MainGauge.reset();
            if (step == ReleaseDrawable) map.reset();
            if (step == StopModule) Host.StopModules();
        }
        // Whatever the order, no callback may stay registered with the GPS.
        EXPECT_EQ(Host.Gps.LiveCallbacks, 0);
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
