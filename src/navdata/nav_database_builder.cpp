#include "navdata/nav_database_builder.h"

#include "navdata/cycle_stamp.h"
#include "navdata/damage_check.h"
#include "navdata/line_import.h"
#include "navdb/enum_tables.h"
#include "navdb/schema.h"
#include "platform/utf8_path.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kLastChunkStep = 60;
constexpr int64_t kLinesPerChunk = 5000;

std::string FileName(DataFile file) {
    constexpr const char* kNames[] = {"airports.txt", "navaids.txt", "waypoints.txt", "ats.txt"};
    return kNames[static_cast<size_t>(file)];
}

void RemoveIfPossible(const fs::path& file) {
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) fs::remove(file, ignored);
}

void FillEnumTables(SqliteConnection& connection) {
    for (const EnumTable& table : EnumTables()) {
        TableWriter writer(connection, table.Name);
        for (const EnumTable::Row& row : table.Rows) {
            writer.Insert(row);
        }
        writer.Flush();
    }
}

}  // namespace

NavDatabaseBuilder::NavDatabaseBuilder(std::string root, const std::string& directory,
                                       LoadStatus& status, CycleInUse& cycleInUse)
    : root_(std::move(root)),
      file_(Utf8Path(directory) / "plotwell.db"),
      status_(status),
      cycleInUse_(cycleInUse) {}

int32_t NavDatabaseBuilder::BuildStep(int32_t step) {
    try {
        return RunStep(step);
    } catch (const LoadFailure& failure) {
        return status_.Fail(failure);
    } catch (const SqlError& error) {
        return Abandon(error.Title, error.what());
    } catch (const std::exception& error) {
        return Abandon("Error on loading navigraph", error.what());
    }
}

std::optional<double> NavDatabaseBuilder::StoredCycle() {
    std::error_code ignored;
    if (!fs::is_regular_file(file_, ignored)) return std::nullopt;
    try {
        SqliteConnection connection = Connect("OFF");
        connection.InterruptOn(status_.StopToken());
        const std::optional<double> stamp = ReadCycleStamp(connection, status_.Log());
        if (!stamp || !HasDamagedPages(connection, file_, status_.StopToken())) return stamp;
        status_.Report("Error on loading navigraph", "plotwell.db is damaged");
    } catch (const SqlError& error) {
        status_.Report(error.Title, error.what());
    }
    return std::nullopt;
}

std::optional<SqliteConnection> NavDatabaseBuilder::OpenDatabase() {
    try {
        SqliteConnection connection = Connect("OFF");
        // Keeps the read lock between queries, where taking it would cost more than most of them.
        connection.Exec("PRAGMA locking_mode = EXCLUSIVE");
        connection.Exec("PRAGMA cache_size = -16000");  // KiB
        status_.SetMessage("");
        return connection;
    } catch (const SqlError& error) {
        status_.Report(error.Title, error.what());
        status_.Fail({kCannotOpenDatabase, "Error on opening navigraph", "Cannot open database"});
        return std::nullopt;
    }
}

int32_t NavDatabaseBuilder::RunStep(int32_t step) {
    switch (step) {
        case 0: return Proceed(1, "Checking Database");
        case 1: return CheckCycle();
        case 2: StartNewFile(); return Proceed(5, "Prepare Database");
        case 5: InTransaction(CreateTables); return Proceed(6, "Prepare Database");
        case 6: OpenTextFile(DataFile::Airports); return Proceed(7, "Creating Enum Data");
        case 7:
            if (!textFile_->HasFailed()) InTransaction(FillEnumTables);
            return Proceed(10, "Creating Airport Data");
        case 61: CloseTextFile(); return Proceed(64, "Creating Navaid Data");
        case 64: OpenTextFile(DataFile::Navaids); return Proceed(65, "Creating Navaid Data");
        case 65: ImportLines(); return Proceed(70, "Creating Navaid Data");
        case 70: CloseTextFile(); return Proceed(74, "Creating Waypoint Data");
        case 74: OpenTextFile(DataFile::Waypoints); return Proceed(75, "Creating Waypoint Data");
        case 75: ImportLines(); return Proceed(80, "Creating Waypoint Data");
        case 80: CloseTextFile(); return Proceed(84, "Creating ATS Data");
        case 84: OpenTextFile(DataFile::Airways); return Proceed(85, "Creating ATS Data");
        case 85: ImportLines(); return Proceed(90, "Creating ATS Data");
        case 90: CloseTextFile(); return Proceed(92, "Creating Cycle Information");
        case 92: StampIfComplete(); return Proceed(94, "Finishing Loading");
        case 94:
            build_.reset();
            cycleInUse_.Set(cycle_);
            return Proceed(kBuildDone, "Finishing Loading");
        default: return ImportAirportsChunk(step);
    }
}

// The message names the work that comes next.
int32_t NavDatabaseBuilder::Proceed(int32_t nextStep, const char* message) {
    status_.SetMessage(message);
    return nextStep;
}

// This directory cannot hold the database. What was written is removed, for the next directory may
// lie on the same full disk.
int32_t NavDatabaseBuilder::Abandon(const std::string& title, const std::string& text) {
    status_.Report(title, text);
    if (build_) {
        build_.reset();
        RemoveIfPossible(file_);
    }
    return status_.Fail(
        {kCannotOpenDatabase, "Error on loading navigraph", "Cannot open database"});
}

int32_t NavDatabaseBuilder::CheckCycle() {
    cycle_ = ReadCycleInfo(root_);
    const std::optional<double> stored = StoredCycle();
    if (stored && *stored >= cycle_.Composite()) {
        cycleInUse_.Set(cycle_);
        return Proceed(kBuildDone, "Opening Database");
    }
    const SqliteConnection probe(file_);  // throws where no file can be made
    return Proceed(2, "Prepare Database");
}

void NavDatabaseBuilder::StartNewFile() {
    RemoveIfPossible(file_);
    build_ = std::make_unique<Build>(Connect("FULL"), root_);
    build_->Connection.InterruptOn(status_.StopToken());
    // For a file that could not be removed. It must lose its stamp before it loses anything else.
    InTransaction(RemoveCycleStamp);
    InTransaction(DropTables);
}

void NavDatabaseBuilder::OpenTextFile(DataFile file) {
    dataFile_ = file;
    textFile_ = std::make_unique<NavDataFile>(NavDataPath(root_, FileName(file)));
}

// True when it stopped at the limit, which empty lines do not count towards.
bool NavDatabaseBuilder::ImportLines(int64_t limit) {
    InTransaction([&](SqliteConnection&) {
        while (limit > 0) {
            const std::optional<std::string_view> line = textFile_->ReadLine();
            if (!line) break;
            if (line->empty()) continue;
            ImportLine(*line);
            --limit;
        }
        build_->Tables.Flush();
    });
    return limit == 0;
}

void NavDatabaseBuilder::ImportLine(std::string_view line) {
    switch (dataFile_) {
        case DataFile::Airports: return ImportAirportLine(build_->Tables, line, build_->Procedures);
        case DataFile::Navaids: return ImportNavaidLine(build_->Tables, line);
        case DataFile::Waypoints: return ImportWaypointLine(build_->Tables, line);
        case DataFile::Airways: return ImportAirwayLine(build_->Tables, line);
    }
}

// The steps 10, 12, ... 60, the last of which repeats for as long as there are airports.
int32_t NavDatabaseBuilder::ImportAirportsChunk(int32_t step) {
    return ImportLines(kLinesPerChunk) ? std::min(step + 2, kLastChunkStep) : kLastChunkStep + 1;
}

void NavDatabaseBuilder::CloseTextFile() {
    if (textFile_->HasFailed()) ReportUnread(FileName(dataFile_));
    if (const auto& unread = build_->Procedures.FirstUnread();
        unread && dataFile_ == DataFile::Airports) {
        ReportUnread(*unread);
    }
    textFile_.reset();
    InTransaction([&](SqliteConnection& connection) {
        build_->Tables.WritePositions(dataFile_);
        CreateIndexes(connection, dataFile_);
    });
}

void NavDatabaseBuilder::ReportUnread(const std::string& name) {
    allFilesRead_ = false;
    status_.Report("Error on loading navigraph", "Error opening " + name);
}

// A database that lacks a file is served, but built again at the next start.
void NavDatabaseBuilder::StampIfComplete() {
    if (!allFilesRead_) return;
    InTransaction([&](SqliteConnection& connection) { WriteCycleStamp(connection, cycle_); });
}

SqliteConnection NavDatabaseBuilder::Connect(const char* synchronous) const {
    SqliteConnection connection(file_);
    connection.Exec(std::string("PRAGMA synchronous = ") + synchronous);
    connection.Exec("PRAGMA journal_mode = MEMORY");
    // Else a large index is sorted in the temp folder, and fails where there is none to write to.
    connection.Exec("PRAGMA temp_store = MEMORY");
    return connection;
}

void NavDatabaseBuilder::InTransaction(const std::function<void(SqliteConnection&)>& work) {
    build_->Connection.BeginTransaction();
    work(build_->Connection);
    build_->Connection.EndTransaction();
}
