#pragma once

#include "gauge/main_module.h"
#include "host/host_object.h"
#include "host/tick_timer.h"

// One loaded aircraft, and the module's clock: it starts the navigation data load and runs the
// periodic work.
class MainAircraftCCallback final
    : public NamedCallback<MainAircraftCCallback, IAircraftCCallback, kCallbackName> {
public:
    explicit MainAircraftCCallback(MainModule& module);
    ~MainAircraftCCallback();

    IGaugeCCallback* CreateGaugeCCallback() override;
    void Update() override;

private:
    bool IsCurrent() const { return module_.CurrentAircraft == this; }
    void StartLoadWhenAllowed();
    void RunPeriodicWork();

    MainModule& module_;
    TickTimer timer_;
    bool loadStarted_ = false;
};
