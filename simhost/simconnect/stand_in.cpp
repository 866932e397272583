// A stand-in for the simulator's SimConnect library, for one client. It is never shipped.
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "simhost/simconnect_messages.h"
#include "simhost/simconnect_server.h"

namespace {

// What the client has asked for since it opened the connection.
struct Client {
    SimConnectDispatchProc Procedure = nullptr;
    void* Context = nullptr;
    // Empty until the client subscribes to the start event; its id is the client's own choice.
    std::optional<uint32_t> SimStartEvent;
    std::map<uint32_t, std::vector<std::string>> Definitions;  // each value as "variable, units"
    // Request id to definition id. Several requests may share a definition.
    std::map<uint32_t, uint32_t> DefinitionsByRequest;
    std::optional<uint32_t> ObservationRequest;
};

// Matches the variable and units exactly as the client spelled them, joined by a comma and a
// blank. Other pairs read as 0.
double ValueOf(const std::string& variable, const SimulatedFlight& flight) {
    if (variable == "Indicated Altitude, feet") return flight.AltitudeFeet;
    if (variable == "Plane Latitude, degrees") return flight.Latitude;
    if (variable == "Plane Longitude, degrees") return flight.Longitude;
    if (variable == "GROUND VELOCITY, Knots") return flight.GroundSpeedKnots;
    if (variable == "HEADING INDICATOR, radians") {
        return flight.HeadingDegrees * std::numbers::pi / 180;
    }
    return 0;
}

// Keeps the state of the one client and a log of its calls. The exported functions below go
// through Serve, while the scenario side drives it through ISimConnectServer. Its address is the
// connection handle.
class Server final : public ISimConnectServer {
public:
    // Opening is not enough: a client counts as connected once CallDispatch has supplied a
    // procedure.
    bool HasClient() const override { return client_.Procedure != nullptr; }
    void SetObservation(std::string_view metar) override { metar_ = metar; }
    // The view points into the log's own buffer, so use it before another call is logged.
    std::string_view CallLog() const override { return log_.view(); }

    void StartSimulation() override {
        if (client_.SimStartEvent) Send(EventMessage(*client_.SimStartEvent));
    }

    void Quit() override {
        // The message goes out before the reset, which clears the procedure that Send needs.
        Send(BareMessage(SimConnectReceiveId::Quit));
        client_ = {};
    }

    void SendAircraftData(const SimulatedFlight& flight) override {
        for (const auto& [request, definition] : client_.DefinitionsByRequest) {
            std::vector<double> values;
            // The values follow the order in which they were added to the definition, since the
            // message carries no names. A definition with nothing added gives a message with no
            // values.
            for (const std::string& variable : client_.Definitions[definition]) {
                values.push_back(ValueOf(variable, flight));
            }
            Send(ObjectDataMessage(request, values));
        }
        // Clearing the request before sending answers it once, and keeps a new request made from
        // within the procedure for the next round.
        if (const auto request = std::exchange(client_.ObservationRequest, std::nullopt)) {
            Send(ObservationMessage(*request, metar_));
        }
    }

    // From a block of just the message's size and lifetime, where a sanitizer sees any other use.
    void Send(const std::string& message) const {
        if (!HasClient()) return;
        const std::vector<char> block(message.begin(), message.end());
        client_.Procedure(block.data(), static_cast<uint32_t>(block.size()), client_.Context);
    }

    // Logs a call and, if the handle is the client's, has `effect` work on the client.
    template <typename Effect, typename... Arguments>
    SimConnectResult Serve(SimConnectHandle handle, Effect effect, const char* function,
                           Arguments... arguments) {
        // A foreign handle fails without leaving a line in the log.
        if (handle != this) return kSimConnectFailed;
        // One line for each call, with bars between the parts, such as
        // SubscribeToSystemEvent|4|SimStart.
        log_ << function;
        ((log_ << '|' << arguments), ...);
        log_ << '\n';
        // Runs after the line is logged, so calls that the client makes from within its procedure
        // appear below the call that led to them.
        effect(client_);
        return kSimConnectOk;
    }

private:
    Client client_;
    std::string metar_;
    std::ostringstream log_;
};

Server server;

}  // namespace

// C linkage keeps the name plain, so that it can be looked up in the loaded library.
extern "C" MODULE_EXPORT ISimConnectServer* GetStandInServer() {
    return &server;
}

SimConnectResult HOST_CALL SimConnect_Open(SimConnectHandle* handle, const char* name, void* window,
                                           uint32_t windowMessage, void* event,
                                           uint32_t configuration) {
    *handle = &server;
    // Opening again forgets the earlier procedure, subscriptions and requests.
    const auto open = [](Client& client) { client = {}; };
    return server.Serve(*handle, open, "Open", name, window, windowMessage, event, configuration);
}

SimConnectResult HOST_CALL SimConnect_Close(SimConnectHandle handle) {
    const auto close = [](Client& client) { client = {}; };
    return server.Serve(handle, close, "Close");
}

SimConnectResult HOST_CALL SimConnect_CallDispatch(SimConnectHandle handle,
                                                   SimConnectDispatchProc procedure,
                                                   void* context) {
    const auto greet = [&](Client& client) {
        // This replaces the whole client, so earlier subscriptions are dropped. It has to come
        // before the Open message: Send needs the procedure, and what the client asks for while
        // handling that message must survive.
        client = {.Procedure = procedure, .Context = context};
        server.Send(BareMessage(SimConnectReceiveId::Open));
    };
    return server.Serve(handle, greet, "CallDispatch", context);
}

SimConnectResult HOST_CALL SimConnect_SubscribeToSystemEvent(SimConnectHandle handle,
                                                             uint32_t eventId, const char* name) {
    const auto subscribe = [&](Client& client) {
        // Other events are logged and accepted but not remembered.
        if (std::string_view(name) == "SimStart") client.SimStartEvent = eventId;
    };
    return server.Serve(handle, subscribe, "SubscribeToSystemEvent", eventId, name);
}

SimConnectResult HOST_CALL SimConnect_AddToDataDefinition(SimConnectHandle handle,
                                                          uint32_t definitionId,
                                                          const char* variable, const char* units,
                                                          SimConnectDataType type, float epsilon,
                                                          uint32_t datumId) {
    const auto add = [&](Client& client) {
        // Builds the key that ValueOf compares, such as "Plane Latitude, degrees".
        client.Definitions[definitionId].push_back(std::string(variable) + ", " + units);
    };
    // The datum id is logged as signed, so 0xFFFFFFFF appears as -1.
    return server.Serve(handle, add, "AddToDataDefinition", definitionId, variable, units,
                        static_cast<uint32_t>(type), epsilon, static_cast<int32_t>(datumId));
}

SimConnectResult HOST_CALL SimConnect_RequestDataOnSimObject(
    SimConnectHandle handle, uint32_t requestId, uint32_t definitionId, uint32_t objectId,
    SimConnectPeriod period, uint32_t flags, uint32_t origin, uint32_t interval, uint32_t limit) {
    // Asking again with the same request id replaces its definition. The period and the other
    // settings are just logged; data goes out when SendAircraftData is called.
    const auto ask = [&](Client& client) { client.DefinitionsByRequest[requestId] = definitionId; };
    return server.Serve(handle, ask, "RequestDataOnSimObject", requestId, definitionId, objectId,
                        static_cast<uint32_t>(period), flags, origin, interval, limit);
}

SimConnectResult HOST_CALL SimConnect_WeatherRequestObservationAtNearestStation(
    SimConnectHandle handle, uint32_t requestId, float latitude, float longitude) {
    // A second request before the answer replaces the first. The position is logged but does not
    // affect the report sent.
    const auto ask = [&](Client& client) { client.ObservationRequest = requestId; };
    return server.Serve(handle, ask, "WeatherRequestObservationAtNearestStation", requestId,
                        latitude, longitude);
}
