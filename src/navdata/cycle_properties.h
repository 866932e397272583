#pragma once

#include <mutex>

#include "navdata/cycle_info.h"

class PropertyHandlers;

// The cycle that the gauges are shown. The loader thread sets it while they read it.
class CycleInUse {
public:
    CycleInfo Get() const;
    void Set(const CycleInfo& cycle);

private:
    mutable std::mutex mutex_;
    CycleInfo cycle_{.From = "1-JAN-2014", .To = "30-DIC-2015"};
};

// The "Info" properties.
void RegisterCycleProperties(PropertyHandlers& handlers, const CycleInUse& cycle);
