#pragma once

#include <functional>
#include <mutex>
#include <stop_token>
#include <string>

#include "navdata/load_result.h"

class Diagnostics;
class PropertyRegistry;

// How one load shows itself to the gauges. From the moment it is asked to stop it shows nothing
// more, for the properties may by then belong to the next aircraft.
class LoadStatus {
public:
    // Whoever requests the stop holds `stopMutex`.
    LoadStatus(PropertyRegistry& registry, Diagnostics& diagnostics, std::stop_token stop,
               std::mutex& stopMutex)
        : registry_(registry),
          diagnostics_(diagnostics),
          stop_(std::move(stop)),
          stopMutex_(stopMutex) {}

    const std::stop_token& StopToken() const { return stop_; }
    Diagnostics& Log() const { return diagnostics_; }

    // Runs the action wholly before a stop, or not at all. The host's thread may wait for it, so it
    // must be brief.
    void UnlessStopped(const std::function<void()>& action);

    void SetPercent(int32_t percent);

    // Empties the error message too.
    void SetMessage(const std::string& message);

    void Report(const std::string& title, const std::string& text);

    // Reports the failure and shows its text as the error message. Answers its code.
    int32_t Fail(const LoadFailure& failure);

private:
    PropertyRegistry& registry_;
    Diagnostics& diagnostics_;
    std::stop_token stop_;
    std::mutex& stopMutex_;
};
