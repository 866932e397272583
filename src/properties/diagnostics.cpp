/*
 * Sends text to the log file, and to a message box or the standard error stream. Both reporting
 * methods go through PrintLog, which does nothing while logging is off.
 */
#include "properties/diagnostics.h"

#include <cstdio>
#include <utility>

#include "platform/system.h"
#include "platform/text_file.h"

namespace {

constexpr char kLogFile[] = "print_log.txt";

std::string TimeStamp() {
    const std::tm now = LocalTimeNow();
    char stamp[80];
    // Fields are not padded, so 09:05:07 is written 9:5:7. The remainder turns a leap second, 60,
    // into 0.
    std::snprintf(stamp, sizeof stamp, "%d_%d:%d %d:%d:%d : \t", now.tm_year + 1900, now.tm_mon + 1,
                  now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec % 60);
    return stamp;
}

}  // namespace

void Diagnostics::Report(const std::string& title, const std::string& text) {
    if (registry_.Get(prop::DebugMode) != 0) {
        ShowMessage(title, text);
        return;
    }
    PrintLog(text);
    std::fprintf(stderr, "%s\n", text.c_str());
}

void Diagnostics::ShowMessage(const std::string& title, const std::string& text) {
    PrintLog(text);
    ShowMessageBox(title, text);
}

void Diagnostics::PrintLog(std::string_view text) {
    if (!IsLogging()) return;
    const std::lock_guard lock(logMutex_);
    // The lock covers the flag, the clearing and the append, so no other thread's line is lost
    // between them.
    if (!std::exchange(logStarted_, true)) ClearFile(kLogFile);
    AppendToFile(kLogFile, TimeStamp().append(text).append("\n"));
}
