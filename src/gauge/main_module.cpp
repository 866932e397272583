#include "gauge/main_module.h"

void MainModule::BeginAircraft(const MainAircraftCCallback& aircraft) {
    EndAircraft();
    CurrentAircraft = &aircraft;
    Registry.ResetAll();
    Slots = {};
    Pad = {};
    RunwaySearchResult.clear();
    Gps.Connect();
    Planner.Reset();
    Selection = {};
}

void MainModule::EndAircraft() {
    CurrentAircraft = nullptr;
    Gps.Disconnect();
    Loader.RequestStop();
}

void MainModule::Stop() {
    EndAircraft();
    Loader.Shutdown();
}
