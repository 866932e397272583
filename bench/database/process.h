#pragma once

#include <string>

// What the whole process takes, the benchmark's own code and the C++ runtime included.
struct Footprint {
    double Seconds = 0;
    double PeakMegabytes = 0;
    double HeldMegabytes = 0;
};

double HeldMegabytes();

// Starts and loads Plotwell in a process of its own, so that it finds nothing left from before.
Footprint MeasureLoad();

// Runs a script with the sqlite3 shell. Throws when that fails.
void RunSqliteShell(const std::string& database, const std::string& script);
