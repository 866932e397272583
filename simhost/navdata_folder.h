#pragma once

#include <filesystem>

#include "simhost/gauge.h"

// Where Plotwell looks for its text files, below the simulator's current directory.
inline constexpr char kNavDataFolder[] = "VellmoraNavigraph/Navigraph/NavData";

// Copies the files of a NavData folder there, over those of the same names. Throws when there is
// no such folder.
void InstallNavData(const std::filesystem::path& source);

// Opens the load gate and runs frames, in which no ticks pass, until the gauge sees the load
// finished. `onFrame` runs after each. Throws when the load does not finish in five minutes.
void LoadNavData(
    Simulator& simulator, Gauge& gauge, const std::function<void()>& onFrame = [] {});
