// The callback interfaces through which the simulator talks to a gauge module.
//
// The simulator is built with another compiler, so all that counts is the order of the slots. That
// is why there is no virtual destructor and no overloaded virtual: compilers place both
// differently.
#pragma once

#include <cstdint>

#include "host/unconfirmed_layouts.h"

constexpr uint32_t kPanelCallbackVersion = 0x20001;
constexpr int32_t kUnitsUnknown = -1;
constexpr int32_t kUnitsText = -2;

class IRefCounted {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IRefCounted() = default;
};

class ICCallback : public IRefCounted {
public:
    virtual ICCallback* QueryInterface(const char* name) = 0;

protected:
    ~ICCallback() = default;
};

// One for each custom-draw element placed on a panel.
class IGaugeCDrawable : public IRefCounted {
public:
    virtual uint32_t GetFlags() = 0;
    virtual void Update() = 0;
    virtual void Show(bool visible) = 0;
    virtual bool Draw(IDrawParameters* parameters, DrawSize size, DeviceContext context,
                      HostImage image) = 0;
    virtual bool ReservedSlot6(UnusedArgument, UnusedArgument, UnusedArgument) = 0;
    virtual bool ReservedSlot7(UnusedArgument) = 0;

protected:
    ~IGaugeCDrawable() = default;
};

// One for each gauge. A 32-bit host has no wide-text slots.
class IGaugeCCallback : public ICCallback {
public:
    virtual void Update() = 0;
#if INTPTR_MAX == INT64_MAX
    virtual bool GetPropertyWideText(int32_t /*id*/, const wchar_t** /*value*/) {
        return false;
    }
#endif
    virtual bool GetPropertyText(int32_t id, const char** value) = 0;
    virtual bool GetPropertyNumber(int32_t id, double* value) = 0;
#if INTPTR_MAX == INT64_MAX
    virtual bool SetPropertyWideText(int32_t /*id*/, const wchar_t* /*value*/) {
        return false;
    }
#endif
    virtual bool SetPropertyText(int32_t id, const char* value) = 0;
    virtual bool SetPropertyNumber(int32_t id, double value) = 0;
    virtual IGaugeCDrawable* CreateGaugeCDrawable(int32_t id, ICreateParameters* parameters) = 0;

protected:
    ~IGaugeCCallback() = default;
};

// One for each loaded aircraft.
class IAircraftCCallback : public ICCallback {
public:
    virtual IGaugeCCallback* CreateGaugeCCallback() = 0;
    virtual void Update() = 0;

protected:
    ~IAircraftCCallback() = default;
};

// One for each module, registered with the simulator under the module's callback name.
class IPanelCCallback : public ICCallback {
public:
    virtual uint32_t GetVersion() = 0;
    virtual IAircraftCCallback* CreateAircraftCCallback(ContainerId container) = 0;
    virtual bool ConvertStringToProperty(const char* name, int32_t* id) = 0;
    virtual bool ConvertPropertyToString(int32_t id, NameBuffer buffer) = 0;
    virtual bool GetPropertyUnits(int32_t id, int32_t* units) = 0;

protected:
    ~IPanelCCallback() = default;
};
