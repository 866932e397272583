/*
 * Defines the commands that start modules, load the aircraft and navigation data, run frames and
 * place the aircraft. Loading goes through the current gauge, whose properties supply both the
 * progress lines and the final verdict. Operands are checked before they reach the simulator, and
 * a bad one throws with the accepted values in its message.
 */
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/numbers.h"
#include "simhost/commands.h"
#include "simhost/navdata_folder.h"

namespace {

// "NavigraphLoadingPercent" once the database is open. A negative one is the code of a failure.
constexpr double kLoaded = 100;

// A load that fails ends the scenario, for every query after it would answer empty.
void LoadShowingProgress(Cockpit& cockpit) {
    Gauge& gauge = cockpit.CurrentGauge();
    std::string shown;
    // The callback picks an error message first, then a progress message, then its own text at 100
    // percent. It prints only when the text differs from the last one shown, so repeated calls
    // with the same message give one line. Negative percentages are left to the exception below.
    LoadNavData(cockpit.Host(), gauge, [&] {
        const double percent = gauge.Number("NavigraphLoadingPercent");
        std::string message = gauge.Text("NavigraphLoadingErrorMessage");
        if (message.empty()) message = gauge.Text("NavigraphLoadingMessage");
        if (message.empty() && percent == kLoaded) message = "Navigation data ready";
        if (percent < 0 || message.empty() || message == shown) return;
        shown = message;
        std::printf("%5.0f %%  %s\n", percent, message.c_str());
    });
    // Read again after the load, since the callback's value was local to it. Anything other than
    // exactly 100 is a failure, and the number goes into the message as the code.
    const double percent = gauge.Number("NavigraphLoadingPercent");
    if (percent == kLoaded) return;
    throw std::runtime_error("cannot load the navigation data in " + cockpit.NavDataName() + ": " +
                             gauge.Text("NavigraphLoadingErrorMessage") + " (" +
                             FormatGeneral(percent, 12) + ")");
}

// NaN is within no limit.
double WithinDegrees(double angle, const std::string& name, double limit) {
    // The limits themselves are allowed: with a limit of 90, both 90 and -90 pass and 90.5 throws.
    if (std::abs(angle) <= limit) return angle;
    const std::string bound = FormatGeneral(limit, 12);
    throw std::runtime_error(name + " " + FormatGeneral(angle, 12) + " is not between -" + bound +
                             " and " + bound);
}

// The modules of this build, such as "Plotwell Nimbrel".
GaugeModule LoadModule(const Cockpit& cockpit, const std::string& name) {
    std::istringstream modules(GAUGE_MODULES);
    std::string known;
    for (std::string module; modules >> module;) {
        // A name becomes a path only after it has matched a whole word of the list.
        if (module == name) return LoadGaugeModule(cockpit.ModuleFolder() / name);
        // Builds the choices for the error message, such as "Plotwell or Nimbrel". The list is
        // complete by the time it is used, because the throw comes after the last module.
        known += (known.empty() ? "" : " or ") + module;
    }
    throw std::runtime_error("no such module: " + name + "; start " + known);
}

}  // namespace

void DefineHostCommands(Scenario& scenario, Cockpit& cockpit) {
    scenario.Define("start", [&](ScenarioLine& line) {
        cockpit.Host().StartModule(LoadModule(cockpit, line.Word()));
    });
    scenario.Define("stop", [&](ScenarioLine&) { cockpit.Host().StopModules(); });
    scenario.Define("aircraft", [&](ScenarioLine&) { cockpit.LoadAircraft(); });
    scenario.Define("navdata", [&](ScenarioLine& line) {
        cockpit.InstallNavData(scenario.Resolve(line.Word()));
    });
    scenario.Define("load", [&](ScenarioLine&) { LoadShowingProgress(cockpit); });
    scenario.Define("tick", [&](ScenarioLine& line) {
        // The count is read once, before the first frame; zero or a negative number runs none.
        for (int32_t left = ToInt32(line.Number()); left > 0; --left) {
            cockpit.Host().Frame();
        }
    });
    scenario.Define("position", [&](ScenarioLine& line) {
        // Latitude, longitude and altitude are read in that order, and the aircraft moves only
        // when both angles have passed. The altitude has no limit here.
        const double latitude = WithinDegrees(line.Number(), "latitude", 90);
        const double longitude = WithinDegrees(line.Number(), "longitude", 180);
        cockpit.Host().MoveAircraft(latitude, longitude, line.Number());
    });
    // As a line that puts the aircraft there again.
    scenario.Define("where", [&](ScenarioLine&) {
        const HostPosition position = cockpit.Host().Position();
        // The order matches what `position` reads, with up to nine significant digits for each
        // number.
        std::printf("position %s %s %s\n", FormatGeneral(position.Latitude, 9).c_str(),
                    FormatGeneral(position.Longitude, 9).c_str(),
                    FormatGeneral(cockpit.Host().Altitude(), 9).c_str());
    });
}
