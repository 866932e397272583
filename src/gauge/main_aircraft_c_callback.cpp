/*
 * Each host update first lets this aircraft take over if none is being served. Then, only while it
 * is the current one, it starts the navigation data load once and does the periodic work when the
 * timer fires.
 */
#include "gauge/main_aircraft_c_callback.h"

#include "gauge/main_gauge_c_callback.h"

namespace {

constexpr double kUpdatePeriodTicks = 18;

}  // namespace

MainAircraftCCallback::MainAircraftCCallback(MainModule& module) : module_(module) {
    module_.BeginAircraft(*this);
}

MainAircraftCCallback::~MainAircraftCCallback() {
    // An aircraft released after a newer one began must not end the newer one's work.
    if (IsCurrent()) Guarded([&] { module_.EndAircraft(); });
}

IGaugeCCallback* MainAircraftCCallback::CreateGaugeCCallback() {
    return Guarded([&] { return new MainGaugeCCallback(module_); });
}

void MainAircraftCCallback::Update() {
    Guarded([&] {
        // The aircraft that came in between has closed the database.
        if (module_.ResumeAircraft(*this)) loadStarted_ = false;
        if (!IsCurrent()) return;
        if (!loadStarted_) StartLoadWhenAllowed();
        if (timer_.Fire(kUpdatePeriodTicks)) RunPeriodicWork();
    });
}

void MainAircraftCCallback::StartLoadWhenAllowed() {
    // A closed gate leaves loadStarted_ false, so the next update asks again.
    if (static_cast<float>(ReadHostVariable(HostVariable::LoadGate)) == 0) return;
    module_.Loader.Start();
    loadStarted_ = true;
}

void MainAircraftCCallback::RunPeriodicWork() {
    module_.Planner.UpdateGuidance();
    module_.Maps.MarkDrawablesForUpdate();
}
