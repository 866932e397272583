#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simhost/gauge.h"
#include "simhost/simulator.h"

inline constexpr char kDatabaseFile[] = "VellmoraNavigraph/plotwell.db";

using Texts = std::vector<std::string>;

// The properties through which a gauge reads a list.
struct GaugeList {
    const char* Number;
    const char* Index;
    const char* Name;
};

// The module, started in the current folder and loaded, as one gauge sees it.
class Plotwell {
public:
    Plotwell();

    Gauge& Panel() { return *gauge_; }
    Simulator& Host() { return simulator_; }
    Texts Read(const GaugeList& list);

    // Puts the aircraft at the one hub, and each hub into the airport slot of its own name.
    void PrepareFlight();

private:
    Simulator simulator_;
    std::optional<Gauge> gauge_;
};
