#pragma once

class BitmapCache;
class PropertyRegistry;
class SqliteDatabase;
class MapRefresh;
struct DebugSwitches;
struct FlightPlan;

// What a map shows and is steered by. All of it outlives the map.
struct MapSources {
    PropertyRegistry& Registry;
    SqliteDatabase& Database;
    const FlightPlan& Plan;
    const BitmapCache& Bitmaps;
    const DebugSwitches& Debug;
    const MapRefresh& Refresh;
};
