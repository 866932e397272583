#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "simhost/element.h"
#include "simhost/gauge.h"
#include "simhost/simulator.h"

// What the commands of a scenario work on: the simulator and the gauges of its aircraft.
class Cockpit {
public:
    explicit Cockpit(std::filesystem::path moduleFolder);

    Simulator& Host() { return simulator_; }
    const std::filesystem::path& ModuleFolder() const { return moduleFolder_; }

    // Installs the NavData files of a folder, which a failed load then names.
    void InstallNavData(const std::filesystem::path& source);
    // The folders installed, or where the simulator looks when there are none.
    std::string NavDataName() const;

    // The old aircraft's gauges and elements go with it.
    void LoadAircraft();

    // Chooses the gauge that reads and writes properties. It is made when it is first used.
    void SelectGauge(const std::string& name, const std::string& callbackName);
    Gauge& CurrentGauge();

    // The one element of the current gauge, which is drawn in every frame.
    void PlaceElement(const std::string& name, DrawSize size);
    void RemoveElement() { elements_.erase(gaugeName_); }
    Element& CurrentElement();

private:
    std::filesystem::path moduleFolder_;
    std::vector<std::filesystem::path> navDataSources_;
    Simulator simulator_;
    std::map<std::string, Gauge> gauges_;
    std::map<std::string, Element> elements_;  // by gauge
    std::string gaugeName_ = "main";
    std::string callbackName_ = "vellmora";
};
