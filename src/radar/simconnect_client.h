#pragma once

#include "host/simconnect.h"

namespace nimbrel {

// The ids that the radar gives its subscription and its requests.
constexpr uint32_t kSimStartEvent = 0;
constexpr uint32_t kAircraftDataRequest = 0;
constexpr uint32_t kObservationRequest = 1;

// The values of an aircraft-data message.
struct RadarAircraftData {
    double IndicatedAltitudeFeet;
    double Latitude;
    double Longitude;
    double GroundAltitudeFeet;
    double HeadingRadians;
    double GroundSpeedKnots;
};

// What the radar asks of SimConnect. A call that fails, or finds no library, is not reported: its
// answer just never comes.
class SimConnectClient {
public:
    void Open(SimConnectDispatchProc procedure);
    void Close();

    void SubscribeToSimStart();
    void DefineAircraftData();
    void RequestAircraftData();
    void RequestObservation(double latitude, double longitude);

private:
    SimConnectHandle handle_ = nullptr;
};

}  // namespace nimbrel
