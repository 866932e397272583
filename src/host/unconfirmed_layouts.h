// Every slot order, argument list and message layout that we chose ourselves and have not yet
// confirmed against a real simulator. If a module misbehaves in one, look here first.
#pragma once

#include <cstdint>

// The argument of CreateAircraftCCallback; no module reads it.
using ContainerId = uint32_t;

// Where ConvertPropertyToString writes: a cell that holds the address of the host's buffer.
using NameBuffer = char**;

// The arguments of Draw after the parameters, in this order. The size travels by value.
struct DrawSize {
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const DrawSize&) const = default;
};
using DeviceContext = void*;
using HostImage = void*;

// The drawable's last two slots answer false and read nothing. We take them to have three
// arguments and one, which matters on 32-bit hosts only, where the callee pops them.
using UnusedArgument = void*;

enum class ParameterType : int32_t { Flag = 1, Number = 2, Integer = 3, Text = 4 };

// Through this a module declares the drawing parameters of its element.
class ICreateParameters {
public:
    virtual bool Declare(const char* name, int32_t id, ParameterType type) = 0;

protected:
    ~ICreateParameters() = default;
};

// The values for one draw. A getter leaves `value` alone when the gauge does not set the parameter.
class IDrawParameters {
public:
    virtual bool GetFlag(int32_t id, bool* value) = 0;
    virtual bool GetInteger(int32_t id, int32_t* value) = 0;
    virtual bool GetNumber(int32_t id, double* value) = 0;
    virtual bool GetText(int32_t id, const char** value) = 0;
    virtual double GetScaleX() = 0;
    virtual double GetScaleY() = 0;

protected:
    ~IDrawParameters() = default;
};

// The messages of SimConnect, without padding in either build. Each starts with the header.
#pragma pack(push, 1)
struct SimConnectHeader {
    uint32_t Size = 0;
    uint32_t Version = 0;
    uint32_t ReceiveId = 0;
};

struct SimConnectEvent {
    SimConnectHeader Header;
    uint32_t GroupId = 0;
    uint32_t EventId = 0;
    uint32_t Data = 0;
};

// The values follow, in the order of their definition.
struct SimConnectObjectData {
    SimConnectHeader Header;
    uint32_t RequestId = 0;
    uint32_t ObjectId = 0;
    uint32_t DefinitionId = 0;
    uint32_t Flags = 0;
    uint32_t EntryNumber = 0;
    uint32_t EntryCount = 0;
    uint32_t ValueCount = 0;
};

// The METAR text follows, with a terminator.
struct SimConnectObservation {
    SimConnectHeader Header;
    uint32_t RequestId = 0;
};
#pragma pack(pop)

static_assert(sizeof(SimConnectHeader) == 12 && sizeof(SimConnectEvent) == 24);
static_assert(sizeof(SimConnectObjectData) == 40 && sizeof(SimConnectObservation) == 16);
