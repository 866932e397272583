/*
 * Hands the shared state from one aircraft to the next: beginning clears it, resuming keeps it,
 * and Stop bars later resumes.
 */
#include "gauge/main_module.h"

void MainModule::BeginAircraft(const MainAircraftCCallback& aircraft) {
    // The previous aircraft's GPS link and load are told to end before the state is reset.
    EndAircraft();
    CurrentAircraft = &aircraft;
    Registry.ResetAll();
    Slots = {};
    Pad = {};
    RunwaySearchResult.clear();
    Gps.Connect();
    Planner.Reset();
    Selection = {};
    AirwayLists = {};
}

bool MainModule::ResumeAircraft(const MainAircraftCCallback& aircraft) {
    if (CurrentAircraft || IsStopped) return false;
    CurrentAircraft = &aircraft;
    Gps.Connect();
    return true;
}

void MainModule::EndAircraft() {
    CurrentAircraft = nullptr;
    Gps.Disconnect();
    Loader.RequestStop();
}

void MainModule::Stop() {
    IsStopped = true;
    EndAircraft();
    Loader.Shutdown();
}
