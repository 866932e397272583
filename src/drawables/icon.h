#pragma once

#include <cstdint>

// The built-in symbols that the map draws, by the ids of their bitmap resources. The map symbols
// are cyan; each also exists in white and magenta, under the ids before and after it.
enum class Icon : int32_t {
    FlightPlanPoint = 0x1002,
    Airport = 0x1005,
    Ndb = 0x1008,
    Vor = 0x1011,
    VorDme = 0x1014,
    Waypoint = 0x1017,
    DebugFrame1 = 0x1019,
    DebugFrame2 = 0x1020,
    DebugFrame3 = 0x1021,
    DebugFrame4 = 0x1022,
    DebugFrame5 = 0x1023,
    DebugMarker = 0x1024,
    SmallDot = 0x1025,
};
