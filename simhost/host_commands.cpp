#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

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
    LoadNavData(cockpit.Host(), gauge, [&] {
        const double percent = gauge.Number("NavigraphLoadingPercent");
        std::string message = gauge.Text("NavigraphLoadingErrorMessage");
        if (message.empty()) message = gauge.Text("NavigraphLoadingMessage");
        if (message.empty() && percent == kLoaded) message = "Navigation data ready";
        if (percent < 0 || message.empty() || message == shown) return;
        shown = message;
        std::printf("%5.0f %%  %s\n", percent, message.c_str());
    });
    const double percent = gauge.Number("NavigraphLoadingPercent");
    if (percent == kLoaded) return;
    throw std::runtime_error("cannot load the navigation data in " +
                             std::filesystem::absolute(kNavDataFolder).generic_string() + ": " +
                             gauge.Text("NavigraphLoadingErrorMessage") + " (" +
                             FormatGeneral(percent, 12) + ")");
}

// The modules of this build, such as "Plotwell Nimbrel".
GaugeModule LoadModule(const Cockpit& cockpit, const std::string& name) {
    std::istringstream modules(GAUGE_MODULES);
    std::string known;
    for (std::string module; modules >> module;) {
        if (module == name) return LoadGaugeModule(cockpit.ModuleFolder() / name);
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
    scenario.Define("navdata",
                    [&](ScenarioLine& line) { InstallNavData(scenario.Resolve(line.Word())); });
    scenario.Define("load", [&](ScenarioLine&) { LoadShowingProgress(cockpit); });
    scenario.Define("tick", [&](ScenarioLine& line) {
        for (int32_t left = ToInt32(line.Number()); left > 0; --left) {
            cockpit.Host().Frame();
        }
    });
    scenario.Define("position", [&](ScenarioLine& line) {
        const double latitude = line.Number();
        if (!(std::abs(latitude) <= 90)) {
            throw std::runtime_error("latitude " + FormatGeneral(latitude, 12) +
                                     " is not between -90 and 90");
        }
        const double longitude = line.Number();
        cockpit.Host().MoveAircraft(latitude, longitude, line.Number());
    });
}
