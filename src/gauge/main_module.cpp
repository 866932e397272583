#include "gauge/main_module.h"

void MainModule::BeginAircraft(const MainAircraftCCallback& aircraft) {
    EndAircraft();
    CurrentAircraft = &aircraft;
    Registry.ResetAll();
    Slots = {};
    Pad = {};
    RunwaySearchResult.clear();
}

void MainModule::EndAircraft() {
    CurrentAircraft = nullptr;
}

void MainModule::Stop() {
    EndAircraft();
}
