#pragma once

#include <vector>

#include "tests/support/gauge_test.h"

// Half a degree of latitude, in nautical miles.
constexpr double kStep = 30.0537;
constexpr double kUnset = -9999999;

// A region on one meridian, so that distances can be told by eye. From the south, a step apart:
//   XDEP  A  B  C  D  E  G  H  XDST      F lies between E and G, and M just beyond XDST
// The SIDs end at B, the airway J1 leads from B to E, and the STARs from E to H. U1 and U2 lie a
// degree east of B and D.
class PlanTest : public GaugeTest {
protected:
    PlanTest() {
        InstallNavData(PROJECT_ROOT "/tests/flightplan/meridian");
        Load();
        Host.MoveAircraft(40, 10, 400);
    }

    void SetDeparture() { SetAirport("FlightPlanSetStartFromAirport", "XDEP"); }
    void SetDestination() { SetAirport("FlightPlanSetEndFromAirport", "XDST"); }

    void SetApproach() {
        Set("ProcedureDisableAutoFilter", 1);
        Set("ApproachNamesByAirportEnterChar", "XDST");
        Set("ApproachSelectedNameFromApproachNamesByAirport", 0);
    }

    void AddAirway(const std::string& from, const std::string& to) {
        Set("RouteCurrentStart", from);
        Set("RouteCurrentRouteName", "J1");
        Set("RouteCurrentEnd", to);
        Set("RouteSetCurrentRoute", -1);
    }

    void Insert(const std::string& fix) {
        Set("IcaoSearchEnterChar", fix);
        Set("CommonPointHelperCurrentName", "fix");
        Set("CommonPointHelperSetFromIcaoSearch", 0);
        Set("FlightPlanAddFromFromCommonPoint", "fix");
    }

    void Insert(const std::string& fix, int index) {
        Set("FlightPlanAddIndex", index);
        Insert(fix);
    }

    void Enter(int row, const std::string& speedAndAltitude) {
        Set("FlightPlanIndex", row);
        Set("FlightPlanSetSpeedAndAltitude", speedAndAltitude);
    }

    double At(int row, const std::string& property) {
        Set("FlightPlanIndex", row);
        return Number(property);
    }

    std::vector<double> Column(const std::string& property) {
        std::vector<double> values;
        for (int row = 0; row < Number("FlightPlanGetNumber"); ++row) {
            values.push_back(At(row, property));
        }
        return values;
    }

    // The rows' names between blanks, with "-" for a title.
    std::string Rows() {
        std::string names;
        for (int row = 0; row < Number("FlightPlanGetNumber"); ++row) {
            if (row > 0) names += ' ';
            const bool isTitle = At(row, "FlightPlanGetIsTitle") != 0;
            names += isTitle ? "-" : Text("FlightPlanGetWaypoint1Identifier");
        }
        return names;
    }

    static auto Near(const std::vector<double>& values) {
        return testing::Pointwise(testing::DoubleNear(0.01), values);
    }

private:
    void SetAirport(const std::string& property, const std::string& identifier) {
        Set("IcaoSearchEnterChar", identifier);
        Set("AirportHelperCurrentName", "airport");
        Set("AirportHelperSetFromIcaoSearch", 0);
        Set(property, "airport");
    }
};
