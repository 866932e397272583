// The seven functions of the simulator's SimConnect library that the weather radar calls. The
// layouts of the messages are in unconfirmed_layouts.h.
#pragma once

#include <cstdint>

#include "host/module_exports.h"
#include "host/unconfirmed_layouts.h"

using SimConnectHandle = void*;
using SimConnectResult = int32_t;  // an HRESULT: negative is a failure

constexpr SimConnectResult kSimConnectOk = 0;
constexpr auto kSimConnectFailed = static_cast<SimConnectResult>(0x80004005);

enum class SimConnectReceiveId : uint32_t {
    Open = 2,
    Quit = 3,
    Event = 4,
    ObjectData = 8,
    WeatherObservation = 10,
};

enum class SimConnectDataType : uint32_t { Float64 = 4 };
enum class SimConnectPeriod : uint32_t { Second = 4 };

constexpr uint32_t kSimConnectUserAircraft = 0;
constexpr uint32_t kSimConnectUnused = 0xFFFFFFFF;

// The message is valid during the call only.
using SimConnectDispatchProc = void(HOST_CALL*)(const void* message, uint32_t size, void* context);

// No module links with these: it looks them up by name, and takes only their types from here.
extern "C" {
MODULE_EXPORT SimConnectResult HOST_CALL SimConnect_Open(SimConnectHandle* handle, const char* name,
                                                         void* window, uint32_t windowMessage,
                                                         void* event, uint32_t configuration);
MODULE_EXPORT SimConnectResult HOST_CALL SimConnect_Close(SimConnectHandle handle);
MODULE_EXPORT SimConnectResult HOST_CALL SimConnect_CallDispatch(SimConnectHandle handle,
                                                                 SimConnectDispatchProc procedure,
                                                                 void* context);
MODULE_EXPORT SimConnectResult HOST_CALL SimConnect_SubscribeToSystemEvent(SimConnectHandle handle,
                                                                           uint32_t eventId,
                                                                           const char* name);
MODULE_EXPORT SimConnectResult HOST_CALL SimConnect_AddToDataDefinition(
    SimConnectHandle handle, uint32_t definitionId, const char* variable, const char* units,
    SimConnectDataType type, float epsilon, uint32_t datumId);
MODULE_EXPORT SimConnectResult HOST_CALL SimConnect_RequestDataOnSimObject(
    SimConnectHandle handle, uint32_t requestId, uint32_t definitionId, uint32_t objectId,
    SimConnectPeriod period, uint32_t flags, uint32_t origin, uint32_t interval, uint32_t limit);
MODULE_EXPORT SimConnectResult HOST_CALL SimConnect_WeatherRequestObservationAtNearestStation(
    SimConnectHandle handle, uint32_t requestId, float latitude, float longitude);
}
