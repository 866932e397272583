#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "navdata/cycle_properties.h"

class Diagnostics;
class LoadStatus;
class NavDatabaseBuilder;
class PropertyRegistry;
class SqliteDatabase;

// Gets the database ready on a thread of its own, in the first directory that can hold it, and
// shows the progress in the "Navigraph" properties. All calls are for the host's thread.
class NavdataLoader {
public:
    NavdataLoader(PropertyRegistry& registry, Diagnostics& diagnostics, SqliteDatabase& database);

    // Begins a load, which sets to work once the thread of the last one has ended. Does not wait.
    void Start();

    // Closes the database and asks a running load to stop. Does not wait, but from here on that
    // load touches neither the properties nor the database.
    void RequestStop();

    // Stops for good: no thread is left when it returns, and none is started afterwards.
    void Shutdown();

    const CycleInUse& Cycle() const { return cycle_; }

private:
    void Run(const std::stop_token& stop);
    int32_t Build(NavDatabaseBuilder& builder, LoadStatus& status) const;
    bool WaitUntilAllowed(const std::stop_token& stop) const;
    void Finish(NavDatabaseBuilder& builder, LoadStatus& status, int32_t result);

    PropertyRegistry& registry_;
    Diagnostics& diagnostics_;
    SqliteDatabase& database_;
    const std::vector<std::string> directories_;
    CycleInUse cycle_;
    std::mutex stopMutex_;
    std::jthread thread_;
    bool shutDown_ = false;
};
