// The full build against the sqlite3 shell, which is handed the same rows ready to insert.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bench/database/process.h"
#include "bench/database/rows.h"
#include "platform/fields.h"
#include "simhost/navdata_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 3;
constexpr char kShellFile[] = "shell.db";

// Without the tables in which an R*Tree keeps its nodes.
constexpr char kOwnTables[] =
    " FROM sqlite_master WHERE type = 'table' AND name NOT GLOB '*Position_*'";

// A position table would give its rows rounded and in the order of its tree.
std::string SelectRowsAsInserted(const std::string& table) {
    const size_t suffix = table.find("Position");
    if (suffix == std::string::npos) return "SELECT * FROM " + table;
    return "SELECT Id, Latitude, Latitude, Longitude, Longitude FROM " + table.substr(0, suffix);
}

Texts TableNames(PlainDatabase& database) {
    return database.Select({std::string("SELECT name") + kOwnTables});
}

// Writes a CSV file for each table, and answers the script that makes a database of them.
std::string PrepareImport() {
    PlainDatabase built(kDatabaseFile);
    std::string exports = ".mode csv\n";
    std::string script = "PRAGMA synchronous = FULL;\nPRAGMA journal_mode = MEMORY;\nBEGIN;\n";
    for (const std::string& sql : built.Select({std::string("SELECT sql") + kOwnTables})) {
        script += sql + ";\n";
    }
    for (const std::string& table : TableNames(built)) {
        exports += ".once " + table + ".csv\n" + SelectRowsAsInserted(table) + ";\n";
        script += ".import --csv " + table + ".csv " + table + "\n";
    }
    for (const std::string& sql :
         built.Select({"SELECT sql FROM sqlite_master WHERE type = 'index' AND sql NOT NULL"})) {
        script += sql + ";\n";
    }
    RunSqliteShell(kDatabaseFile, exports);
    return script + "COMMIT;\n";
}

// As the shell prints them: it reads the last bit of some numbers differently.
std::string DigestOfRows(const std::string& file) {
    PlainDatabase database(file);
    std::string script = ".output |sha256sum >digest.txt\n";
    for (const std::string& table : TableNames(database)) {
        script += "SELECT * FROM " + table + " ORDER BY 1;\n";
    }
    RunSqliteShell(file, script + ".output\n");
    std::string digest;
    if (!(std::ifstream("digest.txt") >> digest)) throw std::runtime_error("sha256sum failed");
    return digest;
}

// The shell's rows come from Plotwell's, so this is what shows that none was lost.
bool HasRowForEachLine() {
    int64_t lines = -1;  // airports.txt has a heading
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kNavDataFolder)) {
        if (entry.is_directory() || entry.path().filename() == "cycle_info.txt") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            lines += !line.empty();
        }
    }
    PlainDatabase built(kDatabaseFile);
    for (const std::string table : {"Airport", "Runway", "Procedure", "WaypointType", "Vor", "Ndb",
                                    "Waypoint", "AtsRoute", "AtsRouteSegment"}) {
        lines -= std::stoi(built.SelectOne({"SELECT count(*) FROM " + table}));
    }
    return lines == 0;
}

// And this, that the points are those of the generator's files. The identifier is a line's first
// field, after the kind if there is one, and `skipped` fields lie between it and the position.
bool HasPointsOfFile(const std::string& name, const std::string& kind, int skipped,
                     const std::string& table) {
    Texts written;
    std::ifstream file(fs::path(kNavDataFolder) / name);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || !line.starts_with(kind)) continue;
        Fields fields(std::string_view(line).substr(kind.size()));
        std::string point(fields.Text());
        for (int field = 0; field < skipped + 2; ++field) {
            const std::string_view text = fields.Text();
            if (field >= skipped) point.append(",").append(text);
        }
        written.push_back(point);
    }
    Texts stored =
        PlainDatabase(kDatabaseFile)
            .Select(
                {"SELECT printf('%s,%.6f,%.6f', Identifier, Latitude, Longitude) FROM " + table});
    std::ranges::sort(written);
    std::ranges::sort(stored);
    return written == stored;
}

bool HoldsTheCycle() {
    return HasRowForEachLine() && HasPointsOfFile("airports.txt", "A,", 1, "Airport") &&
           HasPointsOfFile("navaids.txt", "", 5,
                           "(SELECT * FROM Vor UNION ALL SELECT * FROM Ndb)") &&
           HasPointsOfFile("waypoints.txt", "", 0, "Waypoint");
}

Footprint MeasureBuild() {
    fs::remove(kDatabaseFile);
    return MeasureLoad();
}

double MedianOf(const std::vector<Footprint>& footprints, double Footprint::*measure) {
    std::vector<double> samples;
    for (const Footprint& footprint : footprints) {
        samples.push_back(footprint.*measure);
    }
    return Median(samples);
}

}  // namespace

void AddLoadRows(Table& table) {
    std::vector<Footprint> builds;
    std::vector<Footprint> starts;
    std::vector<double> imports;
    std::string script;
    bool keptDatabase = true;
    for (int round = 0; round < kRounds; ++round) {
        builds.push_back(MeasureBuild());
        const fs::file_time_type builtAt = fs::last_write_time(kDatabaseFile);
        starts.push_back(MeasureLoad());
        keptDatabase &= fs::last_write_time(kDatabaseFile) == builtAt;

        if (script.empty()) script = PrepareImport();
        fs::remove(kShellFile);
        imports.push_back(Seconds([&] { RunSqliteShell(kShellFile, script); }));
    }

    const double build = MedianOf(builds, &Footprint::Seconds);
    table.AddTiming("full database build", {build, Median(imports)}, 0.8,
                    HoldsTheCycle() && DigestOfRows(kDatabaseFile) == DigestOfRows(kShellFile));
    table.AddMemory("peak memory of the build", MedianOf(builds, &Footprint::PeakMegabytes), 96);
    table.AddMemory("memory held after the build", MedianOf(builds, &Footprint::HeldMegabytes), 48);
    table.AddTiming("start with an up-to-date database",
                    {MedianOf(starts, &Footprint::Seconds), build}, 1.0 / 20, keptDatabase);
}
