// Each fault must end in a correct database or a shown error, never in a partial database that is
// trusted.
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "tests/support/load_test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr size_t kPageSize = 4096;
constexpr char kCannotOpen[] = "-1001 Cannot open database";

// A write beyond that size raises SIGXFSZ and fails.
void LimitFileSize(rlim_t bytes, void (*onExcess)(int)) {
    // The handler goes in first, since by default the signal ends the process.
    std::signal(SIGXFSZ, onExcess);
    // Only the soft limit is lowered, so that a later call can raise it again.
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

// Holds this thread, and those it starts, to the permissions of files even when it is root's.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct capabilities[2]{};
        syscall(SYS_capget, &header, capabilities);
        // Root's right to pass over file permissions belongs to the thread, and threads started
        // later inherit its loss. The destructor gives back the write bit, but not this right.
        capabilities[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, capabilities);
    }
    ~ReadOnlyFolder() { fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add); }

private:
    fs::path folder_;
};

void Overwrite(size_t offset, const std::string& bytes) {
    // Opening for input as well keeps the rest of the file, which output alone would truncate.
    std::fstream(kDatabase, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
}

// Turns the whole content into one string to compare. The shadow tables of the R*Trees are tables
// too, so their nodes are included; the SQL at the end covers the indexes.
std::string Dump(const fs::path& file = kDatabase) {
    std::string dump = Query("PRAGMA integrity_check", file);
    std::istringstream tables(Query("SELECT name FROM sqlite_master WHERE type = 'table'", file));
    for (std::string table; tables >> table;) {
        dump += "\n" + table + "\n" + Query("SELECT * FROM " + table, file);
    }
    return dump + Query("SELECT sql FROM sqlite_master", file);
}

class FaultTest : public LoadTest {
protected:
    FaultTest() {
        Load();
        Restart();
        Correct = Dump();
        CorrectSize = fs::file_size(kDatabase);
    }

    ~FaultTest() override {
        // The environment belongs to the process and would lead later tests into these folders.
        unsetenv("PLOTWELL_DOCUMENTS");
        unsetenv("PLOTWELL_APPDATA");
    }

    void UseUserFolders(const std::string& documents, const std::string& appData) {
        setenv("PLOTWELL_DOCUMENTS", documents.c_str(), 1);
        setenv("PLOTWELL_APPDATA", appData.c_str(), 1);
        Restart();
    }

    void ExpectCorrect(const fs::path& file = kDatabase) {
        EXPECT_EQ(Outcome(), "100");
        EXPECT_TRUE(Finds("XALD"));
        EXPECT_TRUE(Dump(file) == Correct);
    }

    // The last of them cuts into the pages of the cycle stamp.
    std::vector<size_t> SizesOnTheWay() const {
        // Limits in bytes, from just the 100-byte header of an SQLite file up to nearly all of it.
        return {100, CorrectSize / 2, CorrectSize - 12 * kPageSize, CorrectSize - 3 * kPageSize,
                CorrectSize - 100};
    }

    std::string Correct;
    size_t CorrectSize = 0;
};

TEST_F(FaultTest, KilledInTheMiddleOfAWrite) {
    for (const size_t size : SizesOnTheWay()) {
        SCOPED_TRACE(size);
        Restart();
        fs::remove(kDatabase);
        // EXPECT_EXIT runs this in a child process, so the limit and the handler end with it.
        // SIGKILL leaves no chance to clear up, and Reload() meets the partial file.
        const auto loadUntilKilled = [&] {
            LimitFileSize(size, [](int) { kill(getpid(), SIGKILL); });
            Load();
        };
        EXPECT_EXIT(loadUntilKilled(), testing::KilledBySignal(SIGKILL), "");
        Reload();
        ExpectCorrect();
    }
}

TEST_F(FaultTest, DiskFillsUp) {
    for (const size_t size : SizesOnTheWay()) {
        SCOPED_TRACE(size);
        fs::remove(kDatabase);
        // With the signal ignored, the excess write returns an error to the loader instead, as on
        // a full disk.
        LimitFileSize(size, SIG_IGN);
        Reload();
        LimitFileSize(RLIM_INFINITY, SIG_DFL);
        EXPECT_EQ(Outcome(), kCannotOpen);
        EXPECT_FALSE(Finds("XALD"));
        EXPECT_FALSE(fs::exists(kDatabase));
    }
    Reload();
    ExpectCorrect();
}

TEST_F(FaultTest, FirstDirectoryIsFull) {
    fs::remove(kDatabase);
    // /dev/full can be opened, but writes to it fail for lack of space.
    fs::create_symlink("/dev/full", kDatabase);
    fs::create_directory("Documents");
    UseUserFolders("Documents", "");
    EXPECT_THAT(Reload(), HasSubstr("disk is full"));
    ExpectCorrect("Documents" / kDatabase);
}

TEST_F(FaultTest, FirstDirectoryIsReadOnly) {
    fs::remove(kDatabase);
    const ReadOnlyFolder readOnly(kDatabase.parent_path());
    Reload();
    EXPECT_EQ(Outcome(), kCannotOpen);

    fs::create_directory("Données");
    UseUserFolders("no/such/folder", "Données/");
    EXPECT_THAT(Reload(), HasSubstr("Trying to load path: Données/VellmoraNavigraph\n"));
    ExpectCorrect("Données" / kDatabase);
}

TEST_F(FaultTest, ThereIsNoTempFolder) {
    std::string waypoints;  // more than SQLite sorts in its cache
    for (int line = 0; line < 5000; ++line) {
        waypoints += std::string(1000, 'W') + ",1,2,XA\n";
    }
    WriteFile(kNavData / "waypoints.txt", waypoints);
    // A cycle newer than the database's makes the reload build, and so sort these 5000 lines of
    // 1008 bytes, about 5 MB.
    SetCycle(2402, 1);

    // Static, so that the lambda needs no capture and converts to the function pointer xOpen. It
    // has to be found before the copy becomes the default.
    static sqlite3_vfs* const usual = sqlite3_vfs_find(nullptr);
    sqlite3_vfs withoutTemp = *usual;
    withoutTemp.zName = "without temp";
    withoutTemp.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags,
                           int* out) {
        // SQLite opens its temporary files without a name.
        return name ? usual->xOpen(usual, name, file, flags, out) : SQLITE_CANTOPEN;
    };
    sqlite3_vfs_register(&withoutTemp, 1);
    EXPECT_EQ(Reload(), "");
    EXPECT_EQ(Outcome(), "100");
    // Restart() comes first, while the VFS that the load used is still registered.
    Restart();
    sqlite3_vfs_unregister(&withoutTemp);
}

TEST_F(FaultTest, LoadIsHeldBeforeTheOpen) {
    const fs::path cycle = kNavData / "cycle_info.txt";
    const std::string text = ReadFile(cycle);
    fs::remove(cycle);
    // A pipe holds the loader in its read until text or the close comes. The ofstream below
    // returns only when the loader has opened its end, so the flag is cleared before the check of
    // the cycle can end.
    mkfifo(cycle.c_str(), 0600);
    Host.Frame();
    std::ofstream pipe(cycle);  // the loader is in its last step, the check of the cycle
    Set("NavigraphStartLoading", 0);
    pipe << text;
    pipe.close();
    while (Number("NavigraphLoadingPercent") < 95) {
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Outcome(), "95");

    Set("NavigraphStartLoading", 1);
    Load();
    ExpectCorrect();
}

TEST_F(FaultTest, OutdatedFileCannotBeRemoved) {
    const ReadOnlyFolder readOnly(kDatabase.parent_path());
    SetCycle(2402, 1);
    // The folder allows neither removing the file nor making a new one, so the build has to write
    // into the file that is there.
    EXPECT_EQ(Reload(), "");
    EXPECT_EQ(Query("SELECT CurrentCycle FROM AiracCycleInformation"), "2402");

    // Nor written: with no other directory, the old cycle has to do.
    fs::permissions(kDatabase, fs::perms::owner_read);
    SetCycle(2403, 1);
    EXPECT_THAT(Reload(), HasSubstr("readonly database"));
    EXPECT_EQ(Outcome(), "100");
    EXPECT_TRUE(Finds("XALD"));
}

TEST_F(FaultTest, DamagedFileIsBuiltAnew) {
    // Root pages count from 1: page 40 would give 39 here and start at byte 39 * 4096 = 159744.
    const size_t page =
        std::stoul(Query("SELECT rootpage FROM sqlite_master WHERE name = 'Vor'")) - 1;
    // In turn: the file's signature, the schema behind the 100-byte header, a root page of zeros,
    // a stretch across page borders, and a file cut short.
    const std::function<void()> damages[] = {
        [] { Overwrite(0, "no database"); },
        [] { Overwrite(100, std::string(500, '\xff')); },
        [&] { Overwrite(page * kPageSize, std::string(kPageSize, '\0')); },
        [&] { Overwrite(page * kPageSize - 10, std::string(3 * kPageSize, 'x')); },
        [&] { fs::resize_file(kDatabase, CorrectSize / 2); },
    };
    for (const auto& damage : damages) {
        ReloadAircraft();
        damage();
        EXPECT_NE(Reload(), "");
        ExpectCorrect();
    }
}

TEST_F(FaultTest, DamageThatOnlyAQueryMeetsIsMendedAtTheNextStart) {
    const size_t page =
        std::stoul(Query("SELECT rootpage FROM sqlite_master WHERE name = 'Airport'")) - 1;
    // The first byte, which tells the kind of page, is left alone. The load passes, and only the
    // failed query leads the next start to build anew.
    Overwrite(page * kPageSize + 1, std::string(kPageSize - 1, '\xff'));
    Load();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Finds("XALD"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("malformed"));
    EXPECT_TRUE(Finds("CAR")) << "the other tables still serve";
    Reload();
    ExpectCorrect();
}

// The loader is caught in the middle of the waypoints, whose file is a pipe.
class MidBuildTest : public FaultTest {
protected:
    MidBuildTest() {
        const fs::path waypoints = kNavData / "waypoints.txt";
        // Otherwise FeedWithoutEnd() would end the process when the loader closes its end; now the
        // write just fails and stops the loop.
        std::signal(SIGPIPE, SIG_IGN);
        fs::remove(kDatabase);
        fs::rename(waypoints, "aside");
        mkfifo(waypoints.c_str(), 0600);
        Host.Frame();
        // Blocks until the loader opens the pipe. Both ends then stay connected while the real
        // file takes the name back for later loads.
        Pipe.open(waypoints);
        fs::rename("aside", waypoints);
        while (Number("NavigraphLoadingPercent") != 75) {
            Text("NavigraphLoadingMessage");
        }
    }

    // Returns once the loader has closed the file.
    void FeedWithoutEnd() {
        while (Pipe << "FALSE,1,2,XA\n") {
        }
    }

    std::ofstream Pipe;
};

TEST_F(MidBuildTest, AircraftIsReloaded) {
    ReloadAircraft();
    Host.Frame();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Number("NavigraphStartLoading"), 1);
    EXPECT_EQ(Text("NavigraphLoadingMessage"), "") << "the new load waits for the old";

    // No end of file comes, so the old load has to notice by itself that it is no longer wanted.
    FeedWithoutEnd();
    Load();
    ExpectCorrect();
}

TEST_F(MidBuildTest, OldLoadLeavesTheNewAircraftAlone) {
    ReloadAircraft();
    // The end of the file lets the old load run on. No frame has started a new one, so a changed
    // value could only be the old load's.
    Pipe.close();
    std::this_thread::sleep_for(50ms);
    Host.StopModules();
    EXPECT_EQ(Outcome(), "0");
    EXPECT_EQ(Text("NavigraphLoadingMessage"), "");
    EXPECT_EQ(Number("NavigraphFinishedLoading"), 0);
}

TEST_F(MidBuildTest, ModuleIsStopped) {
    const HostRef<IPanelCCallback> panel(Host.Panel("vellmora"));
    panel->AddRef();
    // StopModules() waits for the loader, which would stay in its read if no other thread fed the
    // pipe.
    const std::jthread feeder([&] { FeedWithoutEnd(); });
    Host.StopModules();
    EXPECT_FALSE(fs::exists(kDatabase)) << "the loader has cleared up and ended";
    EXPECT_EQ(Number("NavigraphFinishedLoading"), 0);

    const HostRef<IAircraftCCallback> lateAircraft(panel->CreateAircraftCCallback(0));
    lateAircraft->Update();
    EXPECT_EQ(Number("NavigraphStartLoading"), 0);

    Restart();
    Load();
    ExpectCorrect();
}

TEST_F(FaultTest, AircraftAreReloadedAtEveryMomentOfTheBuild) {
    // The times grow by half plus 100us: 0, 100, 250, 475 and so on, closest together at the start
    // of the build.
    for (auto flight = 0us; flight < 100ms; flight += flight / 2 + 100us) {
        fs::remove(kDatabase);
        ReloadAircraft();
        const auto end = std::chrono::steady_clock::now() + flight;
        do {
            Host.Frame();
            Text("NavigraphLoadingMessage");
            Text("InfoToMonth");
            // Read before Finds(), since a load that finishes in between would otherwise look
            // finished but without its data.
            const bool finished = Number("NavigraphFinishedLoading") != 0;
            EXPECT_TRUE(Finds("XALD") || !finished);
        } while (std::chrono::steady_clock::now() < end);
        Reload();
        ExpectCorrect();
    }
}

}  // namespace
