/*
 * Turns the messages of SimConnect into radar pictures. DispatchProc reads the id of a message and
 * hands the bytes to the one shared instance, whose handlers each send the request that leads to
 * the next message. Aircraft data is kept in aircraft_ until the observation for it arrives. The
 * observation's text then yields the cloud layer that chooses the pattern for the picture.
 */
#include "radar/weather_radar_state.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <utility>

#include "host/host_object.h"

namespace nimbrel {
namespace {

constexpr size_t kMaxObservationLength = 1999;

std::unique_ptr<WeatherRadarState> instance;

// Copies a record off the front of a message, whose bytes need not be aligned.
template <typename Record>
std::optional<Record> Take(std::string_view& message) {
    // A message that is too short is left whole. Otherwise the record comes off, so a second Take
    // reads what follows it.
    if (message.size() < sizeof(Record)) return std::nullopt;
    Record record;
    std::memcpy(&record, message.data(), sizeof record);
    message.remove_prefix(sizeof record);
    return record;
}

// The view is a copy, so the handlers still get the message with its header in front.
std::optional<SimConnectReceiveId> ReceiveIdOf(std::string_view message) {
    const auto header = Take<SimConnectHeader>(message);
    return header ? std::optional(SimConnectReceiveId{header->ReceiveId}) : std::nullopt;
}

}  // namespace

// After a quit message the next call makes a new instance, which has no registry until Connect is
// called again.
WeatherRadarState& WeatherRadarState::Instance() {
    if (!instance) instance = std::make_unique<WeatherRadarState>();
    return *instance;
}

void WeatherRadarState::DestroyInstance() {
    instance.reset();
}

void WeatherRadarState::Connect(std::shared_ptr<const PropertyRegistry> registry) {
    registry_ = std::move(registry);
    simConnect_.Open(DispatchProc);
}

void HOST_CALL WeatherRadarState::DispatchProc(const void* message, uint32_t size, void*) {
    if (!message) return;
    Guarded([&] {
        const std::string_view bytes(static_cast<const char*>(message), size);
        const auto id = ReceiveIdOf(bytes);
        // Quit is dealt with here because Dispatch would go on to raise a counter in the object
        // just destroyed.
        if (id == SimConnectReceiveId::Quit) {
            DestroyInstance();
        } else if (id) {
            Instance().Dispatch(*id, bytes);
        }
    });
}

void WeatherRadarState::Dispatch(SimConnectReceiveId id, std::string_view message) {
    switch (id) {
        case SimConnectReceiveId::Open:
            simConnect_.SubscribeToSimStart();
            simConnect_.DefineAircraftData();
            break;
        case SimConnectReceiveId::Event: OnEvent(message); break;
        case SimConnectReceiveId::ObjectData: OnObjectData(message); break;
        case SimConnectReceiveId::WeatherObservation:
            if (!OnObservation(message)) return;
            break;
        default: break;
    }
    // Messages that a handler ignores, and ids without a case, are counted too.
    ++dispatchCount_;
}

void WeatherRadarState::OnEvent(std::string_view message) {
    const auto event = Take<SimConnectEvent>(message);
    if (event && event->EventId == kSimStartEvent) simConnect_.RequestAircraftData();
}

void WeatherRadarState::OnObjectData(std::string_view message) {
    const auto head = Take<SimConnectObjectData>(message);
    if (!head || head->RequestId != kAircraftDataRequest) return;
    const auto aircraft = Take<RadarAircraftData>(message);
    if (!aircraft) return;
    // Stored before the request, since OnObservation takes altitude, heading and speed from here.
    aircraft_ = aircraft;
    simConnect_.RequestObservation(aircraft->Latitude, aircraft->Longitude);
}

bool WeatherRadarState::OnObservation(std::string_view message) {
    const auto head = Take<SimConnectObservation>(message);
    if (!head || head->RequestId != kObservationRequest || !aircraft_) return true;
    if (!registry_) return false;

    // Without a terminator find returns npos, and the minimum falls back to 1999 characters.
    // substr then stops at the end of a shorter message.
    const auto text = message.substr(0, std::min(message.find('\0'), kMaxObservationLength));
    const auto altitude = static_cast<float>(aircraft_->IndicatedAltitudeFeet);
    const auto layer = ParseCloudLayers(text, ScannedBand(altitude, registry_->Get(param::Tilt)));
    if (layer) {
        picture_.BuildPicture(patterns_.Get(layer->Type, layer->Coverage),
                              {aircraft_->HeadingRadians, aircraft_->GroundSpeedKnots},
                              registry_->Get(param::Zoom), std::time(nullptr));
    } else {
        // The time of the last build stays, so the next picture moves on by the whole gap: 60
        // seconds at 120 knots make 120 * 60 * 0.000277, about 2 miles.
        picture_.Blank();
    }
    return true;
}

}  // namespace nimbrel
