#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/guarded.h"
#include "simhost/linked_module.h"
#include "simhost/simulator.h"
#include "tests/support/scratch_folder.h"

// An exception that a module has caught at its edge is a finding too.
inline void CheckNoExceptionWasCaught() {
    if (TakeCaughtExceptionCount() > 0) throw std::logic_error("the module caught an exception");
}

// Plotwell started in an empty folder, once for all the inputs of a fuzzer.
struct FuzzedHost {
    FuzzedHost() { Host.StartModule(LinkedModule()); }

    // Whatever came in, the autopilot is never sent to a place that does not exist.
    void Check() const {
        CheckNoExceptionWasCaught();
        for (const HostPosition& point : Host.Gps.Points) {
            if (!(std::abs(point.Latitude) <= 90 && std::abs(point.Longitude) <= 360)) {
                throw std::logic_error("the host GPS was given " + std::to_string(point.Latitude) +
                                       ", " + std::to_string(point.Longitude));
            }
        }
    }

    ScratchFolder Scratch;
    Simulator Host;
};

// The pieces between the separators, empty ones included.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
