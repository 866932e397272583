#pragma once

#include "host/panel_services.h"

// Counts host ticks from the moment it last fired, so a late poll shifts all later ones.
class TickTimer {
public:
    // True when at least `period` ticks have passed since it was made or last answered true.
    bool Fire(double period) {
        const double now = ReadHostVariable(HostVariable::Tick);
        const bool due = last_ + period <= now;
        if (due) last_ = now;
        return due;
    }

private:
    double last_ = ReadHostVariable(HostVariable::Tick);
};
