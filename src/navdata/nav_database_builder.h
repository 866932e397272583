#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "navdata/cycle_properties.h"
#include "navdata/import_tables.h"
#include "navdata/load_status.h"
#include "navdata/navdata_file.h"
#include "navdata/procedure_folder.h"

// Brings the plotwell.db of one directory up to the cycle of the NavData files below `root`. The
// work is cut into steps whose numbers are also the percentages that the gauges show.
class NavDatabaseBuilder {
public:
    // Both paths are in UTF-8.
    NavDatabaseBuilder(std::string root, const std::string& directory, LoadStatus& status,
                       CycleInUse& cycleInUse);

    // Does step 0, or the step that the last call answered. Answers the next one, kBuildDone, or
    // the negative code of a failure.
    int32_t BuildStep(int32_t step);

    // The composite cycle of the file, if it holds a complete and undamaged database.
    std::optional<double> StoredCycle();

    // A connection for the gauges' queries. A failure is shown.
    std::optional<SqliteConnection> OpenDatabase();

private:
    int32_t RunStep(int32_t step);
    int32_t Proceed(int32_t nextStep, const char* message);
    int32_t Abandon(const std::string& title, const std::string& text);

    int32_t CheckCycle();
    void StartNewFile();
    void OpenTextFile(DataFile file);
    bool ImportLines(int64_t limit = INT64_MAX);
    void ImportLine(std::string_view line);
    int32_t ImportAirportsChunk(int32_t step);
    void CloseTextFile();
    void ReportUnread(const std::string& name);
    void StampIfComplete();

    SqliteConnection Connect(const char* synchronous) const;
    void InTransaction(const std::function<void(SqliteConnection&)>& work);

    // What lives from the first write to the last.
    struct Build {
        Build(SqliteConnection connection, const std::string& root)
            : Connection(std::move(connection)), Procedures(root) {}

        SqliteConnection Connection;
        ImportTables Tables{Connection};
        ProcedureFolder Procedures;
    };

    std::string root_;
    std::filesystem::path file_;
    LoadStatus& status_;
    CycleInUse& cycleInUse_;
    CycleInfo cycle_;
    std::unique_ptr<Build> build_;
    DataFile dataFile_ = DataFile::Airports;
    std::unique_ptr<NavDataFile> textFile_;
    bool allFilesRead_ = true;
};
