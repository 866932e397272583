// simhost: a stand-in simulator that loads gauge modules and runs a scenario against them.
#include <cstdio>
#include <exception>

#include "simhost/commands.h"

namespace fs = std::filesystem;

// Exits with 0 when the scenario ran to its end, 1 when something threw and 2 for a wrong number
// of arguments.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs(
            "usage: simhost <folder of the modules> <scenario> [<NavData folder>]\n"
            "The current directory serves as the simulator's. The NavData files are installed\n"
            "before the scenario runs, as a navdata line would.\n",
            stderr);
        return 2;
    }
    // Without a buffer, printed lines are already out if a loaded module brings the process down.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    try {
        // The commands keep references to the cockpit, so it is declared before the scenario and
        // destroyed after it.
        Cockpit cockpit(fs::absolute(argv[1]));
        Scenario scenario;
        DefineHostCommands(scenario, cockpit);
        DefinePropertyCommands(scenario, cockpit);
        DefineFlightCommands(scenario, cockpit);
        DefineElementCommands(scenario, cockpit);
        DefineSimConnectCommands(scenario, cockpit);
        if (argc == 4) cockpit.InstallNavData(argv[3]);
        scenario.Run(argv[2]);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
