#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "radar/cloud_patterns.h"
#include "radar/property_registry.h"
#include "radar/radar_picture.h"
#include "radar/simconnect_client.h"

namespace nimbrel {

// The weather as SimConnect reports it, and the picture that every radar element shows of it. The
// simulator's start brings aircraft data, each of those an observation, and each of those a
// picture. SimConnect calls on the gauges' thread, so there are no locks.
class WeatherRadarState {
public:
    // Made on first use. The quit message destroys it, so keep no reference beyond the call.
    static WeatherRadarState& Instance();
    static void DestroyInstance();

    // The registry supplies the zoom and the tilt.
    void Connect(std::shared_ptr<const PropertyRegistry> registry);
    void Disconnect() { simConnect_.Close(); }

    static void HOST_CALL DispatchProc(const void* message, uint32_t size, void* context);

    const RadarImage& DisplayImage() const { return picture_.DisplayImage(); }
    uint32_t DispatchCount() const { return dispatchCount_; }

private:
    // Each takes the bytes of a message, and ignores one that is too short.
    void Dispatch(SimConnectReceiveId id, std::string_view message);
    void OnEvent(std::string_view message);
    void OnObjectData(std::string_view message);
    // False, and so not counted, when a picture is due but the registry went with the quit message.
    bool OnObservation(std::string_view message);

    const CloudPatterns& patterns_ = CloudPatterns::Instance();
    std::shared_ptr<const PropertyRegistry> registry_;
    SimConnectClient simConnect_;
    std::optional<RadarAircraftData> aircraft_;
    RadarPicture picture_;
    uint32_t dispatchCount_ = 0;
};

}  // namespace nimbrel
