#pragma once

#include <utility>

#include "flightplan/section.h"
#include "tests/support/gauge_test.h"
#include "tests/support/procedure_sweep.h"

// Plotwell with the sample region loaded, worked as its departure and arrival pages would.
class SelectionTest : public GaugeTest {
protected:
    SelectionTest() { LoadSampleRegion(); }

    // Starts anew with these procedures at XALM, which has the runways 12 and 30.
    void LoadWithProcedures(std::string_view procedures) {
        ReloadAircraft();
        std::filesystem::remove("VellmoraNavigraph/plotwell.db");
        WriteFile(std::filesystem::path(kNavDataFolder) / "PROC/XALM.txt", procedures);
        Load();
    }

    void SetAirport(const std::string& property, const std::string& airport) {
        ::SetAirport(*MainGauge, property, airport);
    }
    void Depart(const std::string& airport) {
        SetAirport("FlightPlanSetStartFromAirport", airport);
    }
    void Arrive(const std::string& airport) { SetAirport("FlightPlanSetEndFromAirport", airport); }

    void SetManual() {
        for (const char* mode : {"SidManualMode", "StarManualMode", "ApproachManualMode"}) {
            Set(mode, 1);
        }
    }

    // The names in a list such as "SidRunway" or "StarPreview", with blanks between them.
    std::string Listed(const std::string& list) {
        std::string names;
        for (int i = 0; i < Number(list + "Number"); ++i) {
            Set(list + "Index", i);
            names += (i > 0 ? " " : "") + Text(list + "CurrentName");
        }
        return names;
    }

    std::string Refilled(const std::string& list) {
        Set(list + "EnterChar", "x");
        return Listed(list);
    }

    // Writes the index that the name has in the list to the property.
    void Choose(const std::string& list, const std::string& name, const std::string& property) {
        for (int i = 0; i < Number(list + "Number"); ++i) {
            Set(list + "Index", i);
            if (Text(list + "CurrentName") == name) return Set(property, i);
        }
        ADD_FAILURE() << name << " is not in " << list;
    }
    void ChooseSidRunway(const std::string& name) {
        Choose("SidRunway", name, "FlightPlanSetSidRunwayFromSidRunwayIndex");
    }
    void ChooseStarRunway(const std::string& name) {
        Choose("StarRunway", name, "FlightPlanSetStarFromStarRunwayIndex");
    }
    void ChooseTransition(const std::string& family, const std::string& name) {
        Choose(family + "Transition", name,
               "FlightPlanSet" + family + "From" + family + "TransitionIndex");
    }
    void ChooseApproach(const std::string& name) {
        Set("ApproachNamesByAirportEnterChar", "x");
        Choose("ApproachNamesByAirport", name, "ApproachSelectedNameFromApproachNamesByAirport");
    }

    // The names of the plan's rows in that section.
    std::string Rows(Section section = Section::WholePlan) {
        std::string names;
        for (int i = 0; i < Number("FlightPlanGetNumber"); ++i) {
            Set("FlightPlanIndex", i);
            const auto createdBy = static_cast<Section>(Number("FlightPlanGetCreatedBy"));
            if (section != Section::WholePlan && section != createdBy) continue;
            names += (names.empty() ? "" : " ") + Text("FlightPlanGetWaypoint1Identifier");
        }
        return names;
    }

    // The procedure, its transition and its runway, as in "NORVA1/TOLMI/26R".
    std::string Applied(const std::string& family) {
        return Text(family + "SelectedCurrentName") + "/" +
               Text("FlightPlanGet" + family + "TransitionName") + "/" +
               Text(family == "Approach" ? "ApproachSelectedCurrentRunwayId"
                                         : "FlightPlanGet" + family + "RunwayName");
    }
    std::string Temporal(const std::string& family) {
        return Text(family + "SelectedCurrentTemporalName") + "/" +
               Text(family + "TransitionCurrentTemporalName") + "/" +
               Text(family == "Approach" ? "ApproachSelectedCurrentTemporalRunwayId"
                                         : family + "RunwayCurrentTemporalName");
    }

    // Whether the plan is rebuilt when the property is written.
    template <typename Value = double>
    bool Rebuilds(const std::string& property, Value value = 1) {
        Set("FlightPlanUpdateCallback", 0);
        Set(property, value);
        return Number("FlightPlanUpdateCallback") == 1;
    }
};
