// An exception must not reach the simulator, nor go unseen.
#pragma once

#include <string>
#include <type_traits>

// Reports the exception that is being handled, unless one with the same text has been reported: a
// fault in the frame loop would otherwise be reported in every frame. Any thread may call it.
void ReportCaughtException() noexcept;

// Where the reports go from now on, in place of the standard error stream. Each text counts as new
// again.
void SetExceptionReporter(void (*report)(const std::string& text));

// How many were caught since the last call, reported or not. Tests and fuzzers fail on any.
int TakeCaughtExceptionCount();

// Runs the body of a slot or an export. An exception makes the answer false, null or zero.
template <typename Body>
std::invoke_result_t<Body> Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        ReportCaughtException();
        return std::invoke_result_t<Body>();
    }
}
