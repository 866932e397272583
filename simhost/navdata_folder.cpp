/*
 * Copies navigation data to where the gauge looks for it, and steps the simulator until the gauge
 * reports it loaded.
 */
#include "simhost/navdata_folder.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void InstallNavData(const fs::path& source) {
    if (!fs::is_directory(source)) {
        throw std::runtime_error("no such folder: " + source.generic_string());
    }
    fs::create_directories(kNavDataFolder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
             source, fs::directory_options::follow_directory_symlink)) {
        // The tree keeps its shape: SID/a.txt below the source becomes SID/a.txt below the target
        // folder.
        const fs::path target = kNavDataFolder / entry.path().lexically_relative(source);
        if (entry.is_directory()) {
            // The iterator yields a folder before its contents, so the folder exists by the time
            // its files are copied.
            fs::create_directories(target);
        } else {
            fs::remove(target);  // MinGW's copy_file does not overwrite
            fs::copy_file(entry.path(), target);
        }
    }
}

void LoadNavData(Simulator& simulator, Gauge& gauge, const std::function<void()>& onFrame) {
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    simulator.Variable(HostVariable::LoadGate) = 1;
    while (std::chrono::steady_clock::now() < deadline) {
        simulator.Frame(0);
        // The flag is read before the callback runs, and the callback still gets the frame in
        // which the load finished.
        const bool finished = gauge.Number("NavigraphFinishedLoading") != 0;
        onFrame();
        if (finished) return;
        std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("the navigation data did not finish loading");
}
