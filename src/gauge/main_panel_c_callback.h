#pragma once

#include "gauge/main_module.h"
#include "host/host_object.h"

// What the host finds under the callback name: it makes aircraft and translates property names.
class MainPanelCCallback final
    : public NamedCallback<MainPanelCCallback, IPanelCCallback, kCallbackName> {
public:
    explicit MainPanelCCallback(MainModule& module) : module_(module) {}

    uint32_t GetVersion() override { return kPanelCallbackVersion; }
    IAircraftCCallback* CreateAircraftCCallback(ContainerId container) override;
    bool ConvertStringToProperty(const char* name, int32_t* id) override;
    bool ConvertPropertyToString(int32_t id, NameBuffer buffer) override;
    bool GetPropertyUnits(int32_t id, int32_t* units) override;

private:
    MainModule& module_;
};
