// SimConnect's messages as the bytes that a dispatch procedure gets.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/simconnect.h"

// The record must begin its life with a Header member. It is taken by value, so filling in the
// header leaves the caller's copy alone.
template <typename Record>
std::string EncodeMessage(SimConnectReceiveId id, Record record, std::string_view tail = {}) {
    // The size covers the tail as well: three doubles add 24 bytes to the record's own.
    record.Header.Size = static_cast<uint32_t>(sizeof record + tail.size());
    record.Header.ReceiveId = static_cast<uint32_t>(id);
    // The length is passed explicitly because the bytes may contain zeros.
    return std::string(reinterpret_cast<const char*>(&record), sizeof record).append(tail);
}

// For messages that are nothing but a header, such as Open and Quit.
inline std::string BareMessage(SimConnectReceiveId id) {
    struct Bare {
        SimConnectHeader Header;
    };
    return EncodeMessage(id, Bare{});
}

inline std::string EventMessage(uint32_t eventId) {
    return EncodeMessage(SimConnectReceiveId::Event,
                         SimConnectEvent{.GroupId = kSimConnectUnused, .EventId = eventId});
}

inline std::string ObjectDataMessage(uint32_t requestId, std::span<const double> values) {
    const SimConnectObjectData head = {.RequestId = requestId,
                                       .ValueCount = static_cast<uint32_t>(values.size())};
    // The doubles follow the record directly as raw bytes, and ValueCount tells the receiver how
    // many there are.
    return EncodeMessage(SimConnectReceiveId::ObjectData, head,
                         {reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

inline std::string ObservationMessage(uint32_t requestId, const std::string& metar) {
    // The terminator is sent and counted in the size, so the receiver can read the report as a C
    // string.
    return EncodeMessage(SimConnectReceiveId::WeatherObservation,
                         SimConnectObservation{.RequestId = requestId}, metar + '\0');
}
