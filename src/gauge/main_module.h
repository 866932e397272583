#pragma once

#include "airways/route_lists.h"
#include "drawables/bitmap_cache.h"
#include "flightplan/flight_plan_manager.h"
#include "map/map_refresh.h"
#include "navdata/navdata_loader.h"
#include "navdb/sqlite_database.h"
#include "procedures/selection_state.h"
#include "properties/debug_properties.h"
#include "properties/diagnostics.h"
#include "properties/property_registry.h"
#include "search/named_slots.h"
#include "search/scratchpad.h"

inline constexpr char kCallbackName[] = "vellmora";

class MainAircraftCCallback;

// Everything that the gauges of all aircraft share. It is never destroyed, so the objects that the
// host holds can refer to it whatever the order in which they are released.
struct MainModule {
    PropertyRegistry Registry;
    Diagnostics Reports{Registry};
    DebugSwitches Debug;
    SqliteDatabase Database{Reports};
    NavdataLoader Loader{Registry, Reports, Database};
    NamedSlots Slots;
    Scratchpad Pad;
    std::vector<RunwayRecord> RunwaySearchResult;
    Fs9GpsLink Gps;
    FlightPlanManager Planner{Registry, Reports, Debug, Gps};
    SelectionState Selection;
    RouteLists AirwayLists;
    BitmapCache Bitmaps;
    MapRefresh Maps;

    // The host may load an aircraft before it releases the last one. Only the newest is served, and
    // when that is released, whichever of the others the host updates first.
    const MainAircraftCCallback* CurrentAircraft = nullptr;
    bool IsStopped = false;

    // Puts the shared state back to its start.
    void BeginAircraft(const MainAircraftCCallback& aircraft);

    // Goes on with an older aircraft and the state as it is. False while another is served, and
    // after Stop.
    bool ResumeAircraft(const MainAircraftCCallback& aircraft);

    // Ends the work for the current aircraft, if there is one, without waiting for anything.
    void EndAircraft();

    // After this no code of the module runs by itself, and the library can be unloaded.
    void Stop();
};
