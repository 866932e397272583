#include <cstdio>

#include "platform/numbers.h"
#include "simhost/commands.h"
#include "simhost/navdata_folder.h"

namespace {

void LoadShowingProgress(Cockpit& cockpit) {
    Gauge& gauge = cockpit.CurrentGauge();
    std::string shown;
    LoadNavData(cockpit.Host(), gauge, [&] {
        const double percent = gauge.Number("NavigraphLoadingPercent");
        std::string message = gauge.Text("NavigraphLoadingErrorMessage");
        if (message.empty()) message = gauge.Text("NavigraphLoadingMessage");
        if (message.empty() && percent == 100) message = "Navigation data ready";
        if (message.empty() || message == shown) return;
        shown = message;
        std::printf("%5.0f %%  %s\n", percent, message.c_str());
    });
}

}  // namespace

void DefineHostCommands(Scenario& scenario, Cockpit& cockpit) {
    scenario.Define("start", [&](ScenarioLine& line) {
        cockpit.Host().StartModule(LoadGaugeModule(cockpit.ModuleFolder() / line.Word()));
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
        const double longitude = line.Number();
        cockpit.Host().MoveAircraft(latitude, longitude, line.Number());
    });
}
