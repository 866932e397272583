#pragma once

#include "airways/route_editor.h"
#include "gauge/main_module.h"
#include "host/host_object.h"
#include "procedures/procedure_properties.h"
#include "properties/property_handlers.h"
#include "search/country_properties.h"
#include "search/identifier_search.h"
#include "search/slot_properties.h"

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
    CountryProperties country_{handlers_};
    IdentifierSearch search_{handlers_, module_.Registry, module_.Database};
    SlotProperties slots_{handlers_, module_.Slots, search_.MatchedIcaos(),
                          module_.RunwaySearchResult};
    RouteEditor routeEditor_{handlers_, module_.Registry, module_.Database, module_.Slots,
                             module_.Planner};
    ProcedureProperties procedures_{handlers_,
                                    {module_.Registry, module_.Reports, module_.Database,
                                     module_.Slots, module_.Planner, module_.Selection}};
};
