/*
 * Sends the radar's requests to SimConnect through functions looked up by name at run time, so
 * that the module does not link against the library. Open fills handle_, which the later requests
 * pass on until Close clears it. The aircraft data must be defined before it is requested, because
 * the request names the definition by its id.
 */
#include "radar/simconnect_client.h"

#include <iterator>
#include <utility>

#include "radar/simconnect_library.h"

namespace nimbrel {
namespace {

constexpr uint32_t kAircraftDataDefinition = 0;

struct SimulationVariable {
    const char* Name;
    const char* Units;
};

// In the order of RadarAircraftData.
constexpr SimulationVariable kAircraftVariables[] = {
    {"Indicated Altitude", "feet"},   {"Plane Latitude", "degrees"},
    {"Plane Longitude", "degrees"},   {"GROUND ALTITUDE", "feet"},
    {"HEADING INDICATOR", "radians"}, {"GROUND VELOCITY", "Knots"}};
// Six doubles make 48 bytes. This catches a variable missing from one side, but not two that have
// changed places.
static_assert(sizeof(RadarAircraftData) == std::size(kAircraftVariables) * sizeof(double));

// Argument types are deduced, so a null pointer must be written as nullptr: a 0 would arrive as an
// int and not convert.
template <typename Function, typename... Arguments>
SimConnectResult Call(const char* name, Arguments... arguments) {
    auto* const function = reinterpret_cast<Function*>(FindSimConnectFunction(name));
    return function ? function(arguments...) : kSimConnectFailed;
}

#define CALL(function, ...) Call<decltype(function)>(#function, __VA_ARGS__)

}  // namespace

// Inside the simulator's process one call is enough: every later message reaches the procedure too.
void SimConnectClient::Open(SimConnectDispatchProc procedure) {
    if (CALL(SimConnect_Open, &handle_, "Weather Radar Gauge", nullptr, 0, nullptr, 0) < 0) return;
    CALL(SimConnect_CallDispatch, handle_, procedure, nullptr);
}

void SimConnectClient::Close() {
    CALL(SimConnect_Close, std::exchange(handle_, nullptr));
}

void SimConnectClient::SubscribeToSimStart() {
    CALL(SimConnect_SubscribeToSystemEvent, handle_, kSimStartEvent, "SimStart");
}

// Each call appends one value, so the order of the table becomes the order of the doubles in the
// message.
void SimConnectClient::DefineAircraftData() {
    for (const auto& [name, units] : kAircraftVariables) {
        CALL(SimConnect_AddToDataDefinition, handle_, kAircraftDataDefinition, name, units,
             SimConnectDataType::Float64, /*epsilon=*/0.0F, /*datumId=*/kSimConnectUnused);
    }
}

void SimConnectClient::RequestAircraftData() {
    CALL(SimConnect_RequestDataOnSimObject, handle_, kAircraftDataRequest, kAircraftDataDefinition,
         kSimConnectUserAircraft, SimConnectPeriod::Second, /*flags=*/0, /*origin=*/0,
         /*interval=*/1, /*limit=*/0);
}

// Single precision is enough here: near 180 degrees neighbouring floats lie about 0.000015 degrees
// apart, less than two metres.
void SimConnectClient::RequestObservation(double latitude, double longitude) {
    CALL(SimConnect_WeatherRequestObservationAtNearestStation, handle_, kObservationRequest,
         static_cast<float>(latitude), static_cast<float>(longitude));
}

}  // namespace nimbrel
