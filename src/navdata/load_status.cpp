/*
 * Shows a load's progress, messages and failures in the gauges' properties. Each write happens
 * under the mutex that the requester of a stop holds too, so that none can follow the stop.
 */
#include "navdata/load_status.h"

#include "properties/diagnostics.h"

void LoadStatus::UnlessStopped(const std::function<void()>& action) {
    const std::lock_guard lock(stopMutex_);
    if (!stop_.stop_requested()) action();
}

void LoadStatus::SetPercent(int32_t percent) {
    UnlessStopped([&] { registry_.Set(prop::NavigraphLoadingPercent, percent); });
}

void LoadStatus::SetMessage(const std::string& message) {
    UnlessStopped([&] {
        registry_.Post(prop::NavigraphLoadingErrorMessage, "");
        registry_.Post(prop::NavigraphLoadingMessage, message);
    });
}

// Not under the mutex: a report can be a message box, which stays until the user closes it.
void LoadStatus::Report(const std::string& title, const std::string& text) {
    if (!stop_.stop_requested()) diagnostics_.Report(title, text);
}

int32_t LoadStatus::Fail(const LoadFailure& failure) {
    // The report comes first, without the mutex. A stop requested while its message box is open
    // still keeps the error message out.
    Report(failure.Title, failure.Text);
    UnlessStopped([&] { registry_.Post(prop::NavigraphLoadingErrorMessage, failure.Text); });
    return failure.Code;
}
