/*
 * Counts every exception passed to it and sends each new text to a replaceable reporter, with a
 * mutex guarding the set of texts already seen.
 */
#include "host/guarded.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <set>

namespace {

constexpr size_t kMaxReports = 16;  // for a text that differs every time

void WriteToErrorStream(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

std::atomic<int> caughtCount;
std::atomic<void (*)(const std::string&)> reporter = WriteToErrorStream;
std::mutex reportedMutex;
std::set<std::string> reported;

// Rethrows to recover the type, so it may run only while an exception is being handled.
std::string DescribeCaughtException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown";
    }
}

bool IsNew(const std::string& text) {
    const std::lock_guard lock(reportedMutex);
    // Once the set is full even new texts are dropped, until SetExceptionReporter clears it.
    return reported.size() < kMaxReports && reported.insert(text).second;
}

}  // namespace

void ReportCaughtException() noexcept {
    // Counted before anything that can throw, so a failed report still shows in the count.
    ++caughtCount;
    try {
        const std::string text = "Unexpected exception: " + DescribeCaughtException();
        if (IsNew(text)) reporter.load()(text);
    } catch (...) {
        std::fputs("Unexpected exception: it could not be reported\n", stderr);
    }
}

void SetExceptionReporter(void (*report)(const std::string& text)) {
    const std::lock_guard lock(reportedMutex);
    reporter = report;
    reported.clear();
}

int TakeCaughtExceptionCount() {
    // Reads and clears in one step, so a catch on another thread is not lost in between.
    return caughtCount.exchange(0);
}
