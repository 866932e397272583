// What a module asks of the simulator. Without a service table every call does nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/gauge_interfaces.h"

// Entry numbers in the service table.
enum class PanelService {
    SendEvent = 34,
    RefreshVariable = 38,
    RegisterCallback = 74,
    FindPanelCallback = 75,
    FindAircraftCallback = 76,
};

enum class HostVariable : int32_t {
    Tick = 1,
    Latitude = 71,   // metres north of the equator
    Longitude = 72,  // 2^48 to a full turn eastward
    AltitudeMetres = 73,
    AutopilotAltitude = 109,
    AutopilotAirspeedHold = 115,
    AutopilotAirspeed = 116,
    AutopilotMachHold = 117,
    AutopilotMach = 118,
    AutopilotVerticalSpeed = 120,
    LoadGate = 604,     // non-zero once the navigation data may be loaded
    GroundSpeed = 832,  // metres per second
};

enum class HostEvent : uint32_t {
    AirspeedHoldOn = 65891,
    MachHoldOn = 65918,
    SetVerticalSpeed = 66036,
    SetAirspeed = 66037,
    SetMach = 66038,
    SetAltitude = 66124,
};

struct ModuleVariableRecord {
    HostVariable Token{};
    std::byte HostBytesBefore[12]{};
    double Value = 0;
    std::byte HostBytesAfter[8]{};
};
static_assert(offsetof(ModuleVariableRecord, Value) == 16 && sizeof(ModuleVariableRecord) == 32);

// Takes over the table that the host left in `Panels`, if it left one.
void AdoptPanelServices();

double ReadHostVariable(HostVariable variable);
void SendHostEvent(HostEvent event, int32_t value);

// A null callback removes the name.
void RegisterCallback(const char* name, IPanelCCallback* callback);

// The callbacks of another module, or null. No reference is added.
IPanelCCallback* FindPanelCallback(const char* name);
IAircraftCCallback* FindAircraftCallback(const char* name);
