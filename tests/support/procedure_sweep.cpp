/*
 * Drives a gauge through its procedure lists purely by writing and reading properties. Each list
 * is walked by index, and a choice made in an outer list stays in force while the lists nested
 * under it are walked.
 */
#include "tests/support/procedure_sweep.h"

void SetAirport(Gauge& gauge, const std::string& property, const std::string& airport) {
    gauge.Set("IcaoSearchStartCursor", "A");
    gauge.Set("IcaoSearchEnterChar", airport);
    gauge.Set("AirportHelperCurrentName", airport);
    gauge.Set("AirportHelperSetFromIcaoSearch", 0);
    gauge.Set(property, airport);
}

void SweepProcedures(Gauge& gauge, const std::string& airport,
                     const std::function<void(const std::string&)>& onPlan) {
    using Then = std::function<void()>;
    const auto forEach = [&](const std::string& list, const std::string& choice,
                             const Then& then = {}) {
        // The name is read after the index is set and before the choice is written. `then` runs
        // last, with entry i still chosen, so inner lists are read under it.
        for (int i = 0; i < gauge.Number(list + "Number"); ++i) {
            gauge.Set(list + "Index", i);
            const std::string name = gauge.Text(list + "CurrentName");
            gauge.Set(choice, i);
            onPlan(airport + " " + list + " " + name);
            if (then) then();
        }
    };
    const auto forEachName = [&](const std::string& family, const Then& then) {
        // For "Sid" the list is "SidNamesByAirport" and the choice
        // "SidSelectedNameFromSidNamesByAirport".
        const std::string list = family + "NamesByAirport";
        gauge.Set(list + "EnterChar", "x");
        forEach(list, family + "SelectedNameFrom" + list, then);
    };

    gauge.Set("FlightPlanClear", 1);
    SetAirport(gauge, "FlightPlanSetStartFromAirport", airport);
    forEachName("Sid", [&] {
        gauge.Set("SidRunwayEnterChar", "x");
        // Transitions are walked anew under each runway: a name with 2 runways of 3 transitions
        // each gives 1 + 2 + 6 = 9 calls of `onPlan`.
        forEach("SidRunway", "FlightPlanSetSidRunwayFromSidRunwayIndex",
                [&] { forEach("SidTransition", "FlightPlanSetSidFromSidTransitionIndex"); });
    });

    gauge.Set("FlightPlanClear", 1);
    SetAirport(gauge, "FlightPlanSetEndFromAirport", airport);
    gauge.Set("StarUseRunwayMode", 1);
    forEachName("Star", [&] {
        // Side by side, not nested: 2 runways and 3 transitions give 1 + 2 + 3 = 6 calls.
        forEach("StarRunway", "FlightPlanSetStarFromStarRunwayIndex");
        forEach("StarTransition", "FlightPlanSetStarFromStarTransitionIndex");
    });

    SetAirport(gauge, "FlightPlanSetEndFromAirport", airport);
    forEachName("Approach", [&] {
        forEach("ApproachTransition", "FlightPlanSetApproachFromApproachTransitionIndex");
    });
}
