#pragma once

#include <gmock/gmock.h>

#include <iomanip>
#include <optional>
#include <string>

#include "simhost/gauge.h"
#include "simhost/linked_module.h"
#include "simhost/navdata_folder.h"
#include "tests/support/scratch_folder.h"

inline void PrintTo(const HostPosition& position, std::ostream* out) {
    *out << std::setprecision(8) << position.Latitude << " " << position.Longitude;
}

// Plotwell started in an empty folder, with an aircraft loaded and one gauge on its panel.
class GaugeTest : public testing::Test {
protected:
    GaugeTest() {
        Host.StartModule(LinkedModule());
        ReloadAircraft();
    }

    void ReloadAircraft() {
        MainGauge.reset();
        Host.LoadAircraft();
        MainGauge.emplace(Host);
    }

    // Builds the database from whatever the test has put into kNavDataFolder.
    void Load() { LoadNavData(Host, *MainGauge); }

    void LoadSampleRegion() {
        InstallNavData(PROJECT_ROOT "/examples/navdata");
        Load();
    }

    void Set(const std::string& property, double value) { MainGauge->Set(property, value); }
    void Set(const std::string& property, const std::string& text) {
        MainGauge->Set(property, text);
    }
    double Number(const std::string& property) { return MainGauge->Number(property); }
    std::string Text(const std::string& property) { return MainGauge->Text(property); }

    ScratchFolder Scratch;
    Simulator Host;
    std::optional<Gauge> MainGauge;
};
