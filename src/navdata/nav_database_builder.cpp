/*
 * Builds plotwell.db from the NavData text files in a chain of steps, each of which answers the
 * number of the next. After the cycle check, build_ holds one connection from the new file to the
 * finish. Every text file goes through the same round: it is opened, its lines are imported, and
 * closing it adds the positions and indexes. The cycle stamp is written after all other data, so
 * that a build broken off halfway does not pass for complete. BuildStep turns the exceptions of a
 * step into negative codes.
 */
#include "navdata/nav_database_builder.h"

#include "navdata/cycle_stamp.h"
#include "navdata/damage_check.h"
#include "navdata/line_import.h"
#include "navdb/enum_tables.h"
#include "navdb/schema.h"
#include "platform/utf8_path.h"

namespace fs = std::filesystem;

namespace {

// The number of a step is the percentage that the gauges see while it runs.
struct Step {
    // NavdataLoader::Build goes on only while the number is below kBuildDone, so every step must
    // stay under 95. RunStep tests the range of the airport chunks before its switch, so no other
    // step can lie between 10 and 60.
    enum : int32_t {
        Begin = 0,
        CheckCycle = 1,
        StartNewFile = 2,
        CreateTables = 5,
        OpenAirports = 6,
        FillEnumTables = 7,
        FirstAirportChunk = 10,
        LastAirportChunk = 60,
        CloseAirports = 61,
        OpenNavaids = 64,
        ImportNavaids = 65,
        CloseNavaids = 70,
        OpenWaypoints = 74,
        ImportWaypoints = 75,
        CloseWaypoints = 80,
        OpenAirways = 84,
        ImportAirways = 85,
        CloseAirways = 90,
        Stamp = 92,
        Finish = 94,
    };
};

constexpr int64_t kLinesPerChunk = 5000;

std::string FileName(DataFile file) {
    // The names stand in the order of DataFile's values, which index them, so the two must change
    // together.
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

// The text files are read below the root, while the database goes into the directory. The two
// differ once the loader has moved on to a later candidate.
NavDatabaseBuilder::NavDatabaseBuilder(std::string root, const std::string& directory,
                                       LoadStatus& status, CycleInUse& cycleInUse)
    : root_(std::move(root)),
      file_(Utf8Path(directory) / "plotwell.db"),
      status_(status),
      cycleInUse_(cycleInUse) {}

int32_t NavDatabaseBuilder::BuildStep(int32_t step) {
    // A LoadFailure keeps its own code. The other exceptions go through Abandon and answer
    // kCannotOpenDatabase, the one code on which NavdataLoader::Run tries the next directory.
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
    // Connecting to a missing file would create it, so its absence is settled first.
    if (!fs::is_regular_file(file_, ignored)) return std::nullopt;
    try {
        SqliteConnection connection = Connect("OFF");
        connection.InterruptOn(status_.StopToken());
        const std::optional<double> stamp = ReadCycleStamp(connection, status_.Log());
        // Without a stamp the answer is empty anyway, so the search for damaged pages is spared.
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
    if (step >= Step::FirstAirportChunk && step <= Step::LastAirportChunk)
        return ImportAirportsChunk(step);
    switch (step) {
        case Step::Begin: return Proceed(Step::CheckCycle, "Checking Database");
        case Step::CheckCycle: return CheckCycle();
        case Step::StartNewFile:
            StartNewFile();
            return Proceed(Step::CreateTables, "Prepare Database");
        case Step::CreateTables:
            InTransaction(CreateTables);
            return Proceed(Step::OpenAirports, "Prepare Database");
        case Step::OpenAirports:
            OpenTextFile(DataFile::Airports);
            return Proceed(Step::FillEnumTables, "Creating Enum Data");
        case Step::FillEnumTables:
            // When airports.txt cannot be opened the enum tables stay empty, but the build runs on
            // and CloseTextFile reports the file. The test is why the file is opened one step
            // before this.
            if (!textFile_->HasFailed()) InTransaction(FillEnumTables);
            return Proceed(Step::FirstAirportChunk, "Creating Airport Data");
        case Step::CloseAirports:
            CloseTextFile();
            return Proceed(Step::OpenNavaids, "Creating Navaid Data");
        case Step::OpenNavaids:
            OpenTextFile(DataFile::Navaids);
            return Proceed(Step::ImportNavaids, "Creating Navaid Data");
        case Step::ImportNavaids:
            ImportLines();
            return Proceed(Step::CloseNavaids, "Creating Navaid Data");
        case Step::CloseNavaids:
            CloseTextFile();
            return Proceed(Step::OpenWaypoints, "Creating Waypoint Data");
        case Step::OpenWaypoints:
            OpenTextFile(DataFile::Waypoints);
            return Proceed(Step::ImportWaypoints, "Creating Waypoint Data");
        case Step::ImportWaypoints:
            ImportLines();
            return Proceed(Step::CloseWaypoints, "Creating Waypoint Data");
        case Step::CloseWaypoints:
            CloseTextFile();
            return Proceed(Step::OpenAirways, "Creating ATS Data");
        case Step::OpenAirways:
            OpenTextFile(DataFile::Airways);
            return Proceed(Step::ImportAirways, "Creating ATS Data");
        case Step::ImportAirways:
            ImportLines();
            return Proceed(Step::CloseAirways, "Creating ATS Data");
        case Step::CloseAirways:
            CloseTextFile();
            return Proceed(Step::Stamp, "Creating Cycle Information");
        case Step::Stamp: StampIfComplete(); return Proceed(Step::Finish, "Finishing Loading");
        case Step::Finish:
            // Closes the building connection before the loader opens another through OpenDatabase.
            build_.reset();
            cycleInUse_.Set(cycle_);
            return Proceed(kBuildDone, "Finishing Loading");
        default: return kBuildDone;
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
    // build_ is set only from StartNewFile on, so a failure in CheckCycle leaves an older database
    // in place, which NavdataLoader::Finish may still open. The connection must close before the
    // removal, because Windows does not delete a file that SQLite holds open.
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
    // A stamp that is equal or newer is kept. If the files' composite value were 10, a stamp of 10
    // or 11 would end the build here, while 9 or no stamp would lead to StartNewFile.
    if (stored && *stored >= cycle_.Composite()) {
        cycleInUse_.Set(cycle_);
        return Proceed(kBuildDone, "Opening Database");
    }
    // It closes when this step returns, before StartNewFile tries to remove the file.
    const SqliteConnection probe(file_);  // throws where no file can be made
    return Proceed(Step::StartNewFile, "Prepare Database");
}

void NavDatabaseBuilder::StartNewFile() {
    RemoveIfPossible(file_);
    // FULL makes each commit wait for the disk, so that the stamp cannot get there ahead of the
    // data it vouches for.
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
        // Flushed inside the transaction, so that the rows of this chunk are committed with it.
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

// Each chunk is two per cent further on. The last repeats for as long as there are airports.
int32_t NavDatabaseBuilder::ImportAirportsChunk(int32_t step) {
    // Steps 10, 12 and so on up to 58 are 25 chunks, or 125,000 lines. From then on step 60
    // answers itself until the lines run out. A file of exactly 5000 lines that are not empty
    // fills the first chunk, so step 12 reads nothing and goes on to CloseAirports.
    if (!ImportLines(kLinesPerChunk)) return Step::CloseAirports;
    return std::min<int32_t>(step + 2, Step::LastAirportChunk);
}

void NavDatabaseBuilder::CloseTextFile() {
    if (textFile_->HasFailed()) ReportUnread(FileName(dataFile_));
    // Procedures are imported along with the airport lines, so an unread one is reported once,
    // when airports.txt is closed.
    if (const auto& unread = build_->Procedures.FirstUnread();
        unread && dataFile_ == DataFile::Airports) {
        ReportUnread(*unread);
    }
    textFile_.reset();
    InTransaction([&](SqliteConnection& connection) {
        build_->Tables.WritePositions(dataFile_);
        // Made after the rows are in, an index is built by one sort instead of being kept up at
        // each insert.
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
    // These settings belong to the connection and are not stored in the file, so each connection
    // needs them anew. With the journal in memory, a crash in the middle of a transaction can
    // leave damaged pages, which StoredCycle looks for.
    connection.Exec(std::string("PRAGMA synchronous = ") + synchronous);
    connection.Exec("PRAGMA journal_mode = MEMORY");
    // Else a large index is sorted in the temp folder, and fails where there is none to write to.
    connection.Exec("PRAGMA temp_store = MEMORY");
    return connection;
}

void NavDatabaseBuilder::InTransaction(const std::function<void(SqliteConnection&)>& work) {
    // Needs build_, so it works only from StartNewFile on. When the work throws, the commit is
    // skipped, and SQLite rolls the open transaction back when the connection closes.
    build_->Connection.BeginTransaction();
    work(build_->Connection);
    build_->Connection.EndTransaction();
}
