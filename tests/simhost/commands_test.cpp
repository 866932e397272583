/*
 * Runs whole scenarios against the built modules and compares what they print and how they fail.
 * OutcomeOf writes a scenario into a scratch folder, defines the host, property and element
 * commands and runs it; its result is the printed lines followed by the message of the failure, if
 * one stopped the run.
 */
#include "simhost/commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr char kStart[] = "start Plotwell\naircraft\n";

// What a scenario run with the built modules prints, followed by its failure. The progress of a
// load is left out: what it shows depends on when the loader thread is looked at.
std::string OutcomeOf(const std::string& lines) {
    // Declared first and so destroyed last, after the cockpit that works with the files in it.
    const ScratchFolder scratch;
    fs::create_directory("empty");
    WriteFile("above/NavData/cycle_info.txt", "AIRAC cycle : 2401\nVersion : 1\n");
    WriteFile("main.sim", lines);
    Cockpit cockpit(MODULE_FOLDER);
    Scenario scenario;
    DefineHostCommands(scenario, cockpit);
    DefinePropertyCommands(scenario, cockpit);
    DefineElementCommands(scenario, cockpit);
    // Has to be paired with GetCapturedStdout, which is why the failure is caught here and not
    // passed on.
    testing::internal::CaptureStdout();
    std::string message;
    try {
        scenario.Run("main.sim");
    } catch (const std::exception& failure) {
        message = failure.what();
    }
    std::istringstream printed(testing::internal::GetCapturedStdout());
    std::string outcome;
    for (std::string line; std::getline(printed, line);) {
        if (line.find(" %  ") == std::string::npos) outcome += line + "\n";
    }
    return outcome + message;
}

}  // namespace

TEST(Commands, AMistakeStopsTheScenarioAndSaysWhatIsWrong) {
    const std::string notLoaded = "main.sim:4: cannot load the navigation data in ";
    const std::string noCycle = ": Error opening cycle_info.txt (-1006)";
    // Folders add up instead of replacing each other, and a failure lists them in the order given,
    // repeats included. "above" fails because its cycle_info.txt lies one level down, in NavData.
    // The limits of a position are allowed themselves, as -90 and 180 show, and NaN is refused
    // like a number out of range. A failing line ends the run, so the number in the message also
    // tells how far it got.
    const std::pair<std::string, std::string> cases[] = {
        {"navdata empty\nload", notLoaded + "empty" + noCycle},
        {"navdata above\nload", notLoaded + "above" + noCycle},
        {"navdata empty\nnavdata above\nnavdata empty\nload",
         "main.sim:6: cannot load the navigation data in empty and above and empty" + noCycle},
        {"load",
         "main.sim:3: cannot load the navigation data in VellmoraNavigraph/Navigraph/NavData" +
             noCycle},
        {"navdata nope", "main.sim:3: no such folder: nope"},
        {"set FlightPlanGetNumber 3", "main.sim:3: FlightPlanGetNumber can only be read"},
        {"set FlightPlanUpdateCallback 0\nset FlightPlanIndex 2", ""},
        {"position 95 0 100", "main.sim:3: latitude 95 is not between -90 and 90"},
        {"position nan 0 100", "main.sim:3: latitude nan is not between -90 and 90"},
        {"position -90 180 0", ""},
        {"position 45 200 1000", "main.sim:3: longitude 200 is not between -180 and 180"},
        {"position 45 -180.5 1000", "main.sim:3: longitude -180.5 is not between -180 and 180"},
        {"where", "position 0 0 0\n"},
        {"element navgraph 100 100", "main.sim:3: no such element: navgraph"},
        {"element FlightPlanIndex 100 100", "main.sim:3: not an element: FlightPlanIndex"},
        {"element navigraph 100 100\nparam SizeX 100", "main.sim:4: no such parameter: SizeX"},
        {"position 45.1234567 -20.5 3512.25\nwhere\nposition -90 180 -50\nwhere",
         "position 45.1234567 -20.5 3512.25\nposition -90 180 -50\n"},
    };
    for (const auto& [lines, outcome] : cases) {
        EXPECT_EQ(OutcomeOf(kStart + lines), outcome);
    }
    EXPECT_EQ(OutcomeOf("start Plotwel"),
              "main.sim:1: no such module: Plotwel; start Plotwell or Nimbrel");
}
