/*
 * Runs each load on a thread that tries the candidate directories in turn, drives the builder step
 * by step and at the end hands an open connection to database_. Start, RequestStop and Shutdown
 * steer it from the host's thread through the stop token, with stopMutex_ deciding whether an
 * action of the load comes before the stop or not at all. Two properties let a gauge hold the load
 * between steps.
 */
#include "navdata/navdata_loader.h"

#include <chrono>

#include "host/guarded.h"
#include "navdata/nav_database_builder.h"
#include "navdb/sqlite_database.h"
#include "platform/system.h"
#include "platform/utf8_path.h"
#include "properties/property_registry.h"

namespace {

constexpr char kNavDataRoot[] = "./VellmoraNavigraph";
constexpr std::chrono::milliseconds kPauseInterval{10};

// The simulator's own folder is often closed to the user, whose folders then take the database.
std::vector<std::string> CandidateDirectories() {
    std::vector<std::string> directories = {kNavDataRoot};
    for (const SpecialFolder folder : {SpecialFolder::Documents, SpecialFolder::RoamingAppData}) {
        std::string path = GetSpecialFolderPath(folder);
        if (path.empty()) continue;
        if (path.ends_with('/')) path.pop_back();
        path += static_cast<char>(std::filesystem::path::preferred_separator);
        directories.push_back(path + "VellmoraNavigraph");
    }
    return directories;
}

void ChangeDirectory(const std::string& directory, LoadStatus& status) {
    status.SetMessage("");
    std::error_code ignored;  // the build finds out
    std::filesystem::create_directory(Utf8Path(directory), ignored);
    status.Report("Change Database Path", "Trying to load path: " + directory);
}

}  // namespace

NavdataLoader::NavdataLoader(PropertyRegistry& registry, Diagnostics& diagnostics,
                             SqliteDatabase& database)
    : registry_(registry),
      diagnostics_(diagnostics),
      database_(database),
      directories_(CandidateDirectories()) {}

void NavdataLoader::Start() {
    if (shutDown_) return;
    // The old load is silenced first, else it could overwrite the values set below. These are set
    // before the new thread exists, so that its first wait does not see the finished state of the
    // last load.
    RequestStop();
    registry_.Set(prop::NavigraphLoadingErrorMessage, "");
    registry_.Set(prop::NavigraphLoadingMessage, "");
    registry_.Set(prop::NavigraphLoadingPercent, 0);
    registry_.Set(prop::NavigraphFinishedLoading, 0);
    registry_.Set(prop::NavigraphStartLoading, 1);
    // Moving thread_ into the lambda leaves it empty, so the assignment has nothing to join and
    // does not block. The new thread joins the old one instead, which keeps two loads from working
    // at once.
    thread_ = std::jthread([this, last = std::move(thread_)](const std::stop_token& stop) mutable {
        if (last.joinable()) last.join();
        Guarded([&] { Run(stop); });
    });
}

void NavdataLoader::RequestStop() {
    {
        const std::lock_guard lock(stopMutex_);
        thread_.request_stop();
    }
    // Closed after the stop. The other way round, Finish could open the database again in between.
    database_.Close();
}

void NavdataLoader::Shutdown() {
    shutDown_ = true;
    RequestStop();
    // The mutex is free by now, for the load may still need it in order to end. Joining the newest
    // thread covers the earlier ones, since each joins the one before it.
    if (thread_.joinable()) thread_.join();
}

void NavdataLoader::Run(const std::stop_token& stop) {
    LoadStatus status(registry_, diagnostics_, stop, stopMutex_);
    for (size_t i = 0;; ++i) {
        NavDatabaseBuilder builder(kNavDataRoot, directories_[i], status, cycle_);
        const int32_t result = Build(builder, status);
        if (stop.stop_requested()) return;
        // Only kCannotOpenDatabase moves on to another directory, as the NavData is read from the
        // same root for all of them.
        if (result != kCannotOpenDatabase || i + 1 == directories_.size()) {
            return Finish(builder, status, result);
        }
        ChangeDirectory(directories_[i + 1], status);
    }
}

// The step is not read back from its property, where a gauge could make the build skip work.
int32_t NavdataLoader::Build(NavDatabaseBuilder& builder, LoadStatus& status) const {
    int32_t step = 0;
    while (step >= 0 && step < kBuildDone) {
        status.SetPercent(step);
        if (!WaitUntilAllowed(status.StopToken())) break;
        step = builder.BuildStep(step);
    }
    return step;
}

// A gauge can hold the load before any step, and before the open. False when it is to stop instead.
bool NavdataLoader::WaitUntilAllowed(const std::stop_token& stop) const {
    while (!stop.stop_requested()) {
        if (registry_.Get(prop::NavigraphStartLoading) != 0 &&
            registry_.Get(prop::NavigraphFinishedLoading) == 0) {
            return true;
        }
        std::this_thread::sleep_for(kPauseInterval);
    }
    return false;
}

// After a failure the complete database of an earlier cycle is still better than none.
void NavdataLoader::Finish(NavDatabaseBuilder& builder, LoadStatus& status, int32_t result) {
    status.SetPercent(result);
    if (!WaitUntilAllowed(status.StopToken())) return;
    std::optional<SqliteConnection> connection;
    // A result of -1003 becomes 100 when an older database can be opened, and -1001 when that
    // database has a stamp but fails to open. Without one it stays -1003.
    if (result == kBuildDone || builder.StoredCycle()) {
        connection = builder.OpenDatabase();
        result = connection ? kDatabaseOpen : kCannotOpenDatabase;
    }
    // One action, so that no stop can fall between the opening and the properties.
    // NavigraphFinishedLoading comes last, when the rest is settled. After a stop the connection
    // is not handed over and closes on return.
    status.UnlessStopped([&] {
        if (connection) database_.Open(std::move(*connection));
        registry_.Set(prop::NavigraphLoadingPercent, result);
        registry_.Set(prop::NavigraphFinishedLoading, 1);
    });
}
