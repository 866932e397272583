#include "simhost/commands.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr char kStart[] = "start Plotwell\naircraft\n";

// The failure of a scenario run with the built modules, or "" for none. The scratch folder, in
// which the simulator runs, is shown as ".".
std::string FailureOf(const std::string& lines) {
    const ScratchFolder scratch;
    fs::create_directory("empty");
    WriteFile("above/NavData/cycle_info.txt", "AIRAC cycle : 2401\nVersion : 1\n");
    WriteFile("main.sim", lines);
    Cockpit cockpit(MODULE_FOLDER);
    Scenario scenario;
    DefineHostCommands(scenario, cockpit);
    DefinePropertyCommands(scenario, cockpit);
    try {
        scenario.Run("main.sim");
        return "";
    } catch (const std::exception& failure) {
        std::string message = failure.what();
        const std::string here = fs::current_path().generic_string();
        if (const size_t at = message.find(here); at != std::string::npos) {
            message.replace(at, here.size(), ".");
        }
        return message;
    }
}

}  // namespace

TEST(Commands, AMistakeStopsTheScenarioAndSaysWhatIsWrong) {
    const std::string notLoaded =
        "main.sim:4: cannot load the navigation data in ./VellmoraNavigraph/Navigraph/NavData: ";
    const std::pair<std::string, std::string> cases[] = {
        {"navdata empty\nload", notLoaded + "Error opening cycle_info.txt (-1006)"},
        {"navdata above\nload", notLoaded + "Error opening cycle_info.txt (-1006)"},
        {"navdata nope", "main.sim:3: no such folder: nope"},
        {"set FlightPlanGetNumber 3", "main.sim:3: FlightPlanGetNumber can only be read"},
        {"set FlightPlanUpdateCallback 0\nset FlightPlanIndex 2", ""},
        {"position 95 0 100", "main.sim:3: latitude 95 is not between -90 and 90"},
        {"position nan 0 100", "main.sim:3: latitude nan is not between -90 and 90"},
        {"position -90 180 0", ""},
    };
    for (const auto& [lines, failure] : cases) {
        EXPECT_EQ(FailureOf(kStart + lines), failure);
    }
    EXPECT_EQ(FailureOf("start Plotwel"),
              "main.sim:1: no such module: Plotwel; start Plotwell or Nimbrel");
}
