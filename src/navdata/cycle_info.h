#pragma once

#include <cstdint>
#include <string>

// The version of the database's layout. Raising it makes every installation build anew.
constexpr int32_t kGeneratorVersion = 2;

// The AIRAC cycle of a set of NavData files.
struct CycleInfo {
    int32_t Cycle = 0;
    int32_t Version = 0;
    std::string From = "2000-JAN-01";  // a file gives them as "25-JAN-2024"
    std::string To = "2099-JAN-31";

    // One number that grows with the cycle, its version and the generator's.
    double Composite() const { return Cycle * 100000000.0 + Version * 10000.0 + kGeneratorVersion; }
};

// Reads cycle_info.txt. Throws a LoadFailure.
CycleInfo ReadCycleInfo(const std::string& root);
