#pragma once

#include <filesystem>

#include "navdb/sqlite_connection.h"
#include "platform/numbers.h"
#include "tests/support/gauge_test.h"

inline const std::filesystem::path kNavData = kNavDataFolder;
inline const std::filesystem::path kDatabase = "VellmoraNavigraph/plotwell.db";

// The rows of a statement, one a line, with "|" between the cells.
inline std::string Query(const std::string& sql, const std::filesystem::path& file = kDatabase) {
    SqliteConnection connection(file);
    SqlStatement statement = connection.Prepare(sql);
    std::string rows;
    while (statement.Step()) {
        if (!rows.empty()) rows += '\n';
        SqlRow row = statement.Row();
        for (int column = 0; column < statement.ColumnCount(); ++column) {
            rows += (column > 0 ? "|" : "") + row.Text();
        }
    }
    return rows;
}

// Plotwell with the sample region installed but not yet loaded.
class LoadTest : public GaugeTest {
protected:
    LoadTest() { InstallNavData(PROJECT_ROOT "/examples/navdata"); }

    // As when the simulator is started anew.
    void Restart() {
        Host.StopModules();
        Host.StartModule(LinkedModule());
        ReloadAircraft();
    }

    // Loads for a new aircraft, and answers what was reported meanwhile.
    std::string Reload() {
        ReloadAircraft();
        testing::internal::CaptureStderr();
        Load();
        return testing::internal::GetCapturedStderr();
    }

    // The percentage and the error message.
    std::string Outcome() {
        const std::string error = Text("NavigraphLoadingErrorMessage");
        return FormatGeneral(Number("NavigraphLoadingPercent")) +
               (error.empty() ? "" : " " + error);
    }

    bool Finds(const std::string& identifier) {
        Set("IcaoSearchEnterChar", identifier);
        return Number("IcaoSearchMatchedIcaosNumber") > 0;
    }

    static void SetCycle(int cycle, int version) {
        WriteFile(kNavData / "cycle_info.txt", "AIRAC cycle : " + std::to_string(cycle) +
                                                   "\nVersion : " + std::to_string(version));
    }
};
