#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "simhost/gauge.h"
#include "simhost/simulator.h"

// What the commands of a scenario work on: the simulator and the gauges of its aircraft.
class Cockpit {
public:
    explicit Cockpit(std::filesystem::path moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}

    Simulator& Host() { return simulator_; }
    const std::filesystem::path& ModuleFolder() const { return moduleFolder_; }

    // The old aircraft's gauges go with it.
    void LoadAircraft();

    // Chooses the gauge that reads and writes properties. It is made when it is first used.
    void SelectGauge(const std::string& name, const std::string& callbackName);
    Gauge& CurrentGauge();

private:
    std::filesystem::path moduleFolder_;
    Simulator simulator_;
    std::map<std::string, Gauge> gauges_;
    std::string gaugeName_ = "main";
    std::string callbackName_ = "vellmora";
};
