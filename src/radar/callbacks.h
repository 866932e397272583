// The host's way from the callback name down to a gauge. These objects hold nothing but their
// share of the registry, so the host may release them in any order.
#pragma once

#include <memory>
#include <utility>

#include "host/host_object.h"
#include "radar/property_registry.h"

namespace nimbrel {

// Also a template argument of the classes below: being inline, it has one address in the whole
// program, which makes each base class the same type in every source file.
inline constexpr char kCallbackName[] = "vellmeteo";

// The root of the chain, made once per start of the module. It alone translates between property
// names and ids; reading and writing the numbers is left to the gauge callback.
class MainPanelCCallback final
    : public NamedCallback<MainPanelCCallback, IPanelCCallback, kCallbackName> {
public:
    explicit MainPanelCCallback(std::shared_ptr<PropertyRegistry> registry)
        : registry_(std::move(registry)) {}

    uint32_t GetVersion() override { return kPanelCallbackVersion; }
    IAircraftCCallback* CreateAircraftCCallback(ContainerId container) override;
    bool ConvertStringToProperty(const char* name, int32_t* id) override;
    bool ConvertPropertyToString(int32_t id, NameBuffer buffer) override;
    bool GetPropertyUnits(int32_t id, int32_t* units) override;

private:
    // Shared, not borrowed: the values live on for as long as the host keeps this object or one
    // made from it.
    std::shared_ptr<PropertyRegistry> registry_;
};

class MainAircraftCCallback final
    : public NamedCallback<MainAircraftCCallback, IAircraftCCallback, kCallbackName> {
public:
    explicit MainAircraftCCallback(std::shared_ptr<PropertyRegistry> registry)
        : registry_(std::move(registry)) {}

    IGaugeCCallback* CreateGaugeCCallback() override;
    // Nothing to do per tick, since each drawable counts its own ticks.
    void Update() override {}

private:
    std::shared_ptr<PropertyRegistry> registry_;
};

// No property holds a text.
class MainGaugeCCallback final
    : public NamedCallback<MainGaugeCCallback, IGaugeCCallback, kCallbackName> {
public:
    explicit MainGaugeCCallback(std::shared_ptr<PropertyRegistry> registry)
        : registry_(std::move(registry)) {}

    void Update() override {}
    // Fails without writing to the pointer, so the caller must not use it after false.
    bool GetPropertyText(int32_t, const char**) override { return false; }
    bool GetPropertyNumber(int32_t id, double* value) override;
    bool SetPropertyText(int32_t, const char*) override { return false; }
    // Takes effect at the next reading of the property; no redraw is started from here.
    bool SetPropertyNumber(int32_t id, double value) override;
    IGaugeCDrawable* CreateGaugeCDrawable(int32_t id, ICreateParameters* parameters) override;

private:
    std::shared_ptr<PropertyRegistry> registry_;
};

}  // namespace nimbrel
