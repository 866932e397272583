/*
 * Measures what a load costs by running it in a forked child, which sends its figures back through
 * a pipe. The memory figures come from the status file that Linux keeps for each process.
 */
#include "bench/database/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "bench/database/plotwell.h"
#include "bench/timing.h"

namespace {

// The field is passed with its colon, so the number follows at once; stod skips the blanks and
// stops at the unit. The kernel counts in kB, so 204800 gives 200.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the kernel does not tell " + field);
}

// Braced initializers run in order, so the load is over before the memory is read, and `plotwell`
// still lives then.
[[noreturn]] void LoadAndReport(int pipe) {
    std::optional<Plotwell> plotwell;
    const Footprint footprint{.Seconds = Seconds([&] { plotwell.emplace(); }),
                              .PeakMegabytes = StatusMegabytes("VmHWM:"),
                              .HeldMegabytes = HeldMegabytes()};
    // Skips the destructors and the flushing of output buffers copied from the parent.
    _exit(write(pipe, &footprint, sizeof footprint) < 0);
}

}  // namespace

double HeldMegabytes() {
    return StatusMegabytes("VmRSS:");
}

Footprint MeasureLoad() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    if (fork() == 0) LoadAndReport(ends[1]);
    // While the parent held a write end itself, the read below would never see the end of the pipe
    // if the child died without writing.
    close(ends[1]);
    Footprint footprint;
    const ssize_t received = read(ends[0], &footprint, sizeof footprint);
    close(ends[0]);
    wait(nullptr);
    if (received != sizeof footprint) throw std::runtime_error("the load failed");
    return footprint;
}

void RunSqliteShell(const std::string& database, const std::string& script) {
    // With -bail the shell stops at the first error and returns a failure, which pclose hands on.
    FILE* shell = popen(("sqlite3 -bail " + database + " >/dev/null").c_str(), "w");
    if (!shell) throw std::runtime_error("cannot start the sqlite3 shell");
    std::fputs(script.c_str(), shell);
    if (pclose(shell) != 0) throw std::runtime_error("the sqlite3 shell failed");
}
