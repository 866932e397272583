// What every object handed to the host has in common.
#pragma once

#include <memory>
#include <string_view>

#include "host/gauge_interfaces.h"
#include "host/guarded.h"

// Starts with one reference and deletes itself when the last is released.
template <typename Self, typename Interface>
class RefCounted : public Interface {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    uint32_t AddRef() final { return ++references_; }

    uint32_t Release() final {
        if (references_ > 1) return --references_;
        delete static_cast<Self*>(this);
        return 0;
    }

protected:
    RefCounted() = default;
    ~RefCounted() = default;

private:
    uint32_t references_ = 1;
};

bool EqualIgnoringCase(std::string_view a, std::string_view b);

// A panel, aircraft or gauge callback of the module that is registered as `Name`.
template <typename Self, typename Interface, const char* Name>
class NamedCallback : public RefCounted<Self, Interface> {
public:
    ICCallback* QueryInterface(const char* name) final {
        return name && EqualIgnoringCase(name, Name) ? this : nullptr;
    }
};

// A custom-draw element that paints on the host's device context.
template <typename Self>
class DeviceContextDrawable : public RefCounted<Self, IGaugeCDrawable> {
public:
    uint32_t GetFlags() final { return 1; }
    void Show(bool) final {}
    bool ReservedSlot6(UnusedArgument, UnusedArgument, UnusedArgument) final { return false; }
    bool ReservedSlot7(UnusedArgument) final { return false; }
};

// Owns one reference to an object.
struct ReleaseReference {
    void operator()(IRefCounted* object) const { object->Release(); }
};
template <typename Interface>
using HostRef = std::unique_ptr<Interface, ReleaseReference>;

// The answer of ConvertPropertyToString. The host's buffer is large enough for any name.
bool CopyName(const char* name, NameBuffer buffer);
