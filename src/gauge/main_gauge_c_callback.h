#pragma once

#include "gauge/main_module.h"
#include "host/host_object.h"
#include "properties/property_handlers.h"

// One gauge. It dispatches the host's reads and writes, and owns the gauge's own instance of every
// property family that keeps state.
class MainGaugeCCallback final
    : public NamedCallback<MainGaugeCCallback, IGaugeCCallback, kCallbackName> {
public:
    explicit MainGaugeCCallback(MainModule& module);

    void Update() override {}
    bool GetPropertyText(int32_t id, const char** value) override;
    bool GetPropertyNumber(int32_t id, double* value) override;
    bool SetPropertyText(int32_t id, const char* value) override;
    bool SetPropertyNumber(int32_t id, double value) override;
    IGaugeCDrawable* CreateGaugeCDrawable(int32_t id, ICreateParameters* parameters) override;

    const PropertyHandlers& Handlers() const { return handlers_; }

private:
    // Runs `access` on the property with that id and kind; false when there is none.
    template <typename Access>
    bool With(int32_t id, PropertyKind kind, Access access);

    MainModule& module_;
    PropertyHandlers handlers_;
};
