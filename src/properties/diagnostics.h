#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "properties/property_registry.h"

// Where errors and debug output go. Any thread may call it.
class Diagnostics {
public:
    explicit Diagnostics(const PropertyRegistry& registry) : registry_(registry) {}

    // Logs the text, then shows it in a message box under "DebugMode" and otherwise writes it to
    // the standard error stream.
    void Report(const std::string& title, const std::string& text);

    // Logs the text and shows it in a message box.
    void ShowMessage(const std::string& title, const std::string& text);

    // Adds a stamped line to print_log.txt under "DebugLogPrints". The first line empties the file.
    void PrintLog(std::string_view text);
    bool IsLogging() const { return registry_.Get(prop::DebugLogPrints) != 0; }

private:
    const PropertyRegistry& registry_;
    std::mutex logMutex_;
    bool logStarted_ = false;
};
