/*
 * Connects the host's property calls to the handlers of one gauge. The constructor fills a single
 * handler table from the shared module and the gauge's own members. Each host read or write then
 * goes through With, which finds the property by id, checks its kind and only then lets the table
 * act on it.
 */
#include "gauge/main_gauge_c_callback.h"

#include "airways/route_list_properties.h"
#include "airways/route_properties.h"
#include "flightplan/aircraft_point_properties.h"
#include "flightplan/plan_properties.h"
#include "flightplan/row_properties.h"
#include "map/main_gauge_c_drawable.h"
#include "map/map_properties.h"
#include "search/projection_properties.h"
#include "search/runway_search.h"
#include "search/scratchpad_properties.h"

MainGaugeCCallback::MainGaugeCCallback(MainModule& module) : module_(module) {
    RegisterDebugProperties(handlers_, module.Debug, module.Reports);
    RegisterProjectionProperties(handlers_, module.Registry);
    RegisterScratchpadProperties(handlers_, module.Registry, module.Pad);
    RegisterRunwaySearchProperties(handlers_, module.Registry, module.Database,
                                   module.RunwaySearchResult);
    RegisterRouteProperties(handlers_, module.Registry, module.Planner);
    // routeEditor_ can be passed here because members are built before the constructor body runs.
    // For the same reason handlers_ has to stay declared ahead of the members that take it.
    RegisterRouteListProperties(handlers_, module.Registry, module.Database, module.AirwayLists,
                                routeEditor_);
    RegisterPlanProperties(handlers_, module.Registry, module.Planner, module.Slots);
    RegisterRowProperties(handlers_, module.Registry, module.Planner, module.Gps);
    RegisterAircraftPointProperties(handlers_, module.Planner);
    RegisterCycleProperties(handlers_, module.Loader.Cycle());
    RegisterMapProperties(handlers_, module.Registry, module.Maps, module.Bitmaps);
    // Clearing touches both sides: the airway choices are shared by all gauges through the module,
    // while procedures_ belongs to this gauge.
    handlers_.OnTrigger(prop::FlightPlanClear, [this] {
        module_.AirwayLists.ForgetChoices();
        procedures_.ClearPlan();
    });
}

template <typename Access>
bool MainGaugeCCallback::With(int32_t id, PropertyKind kind, Access access) {
    // A number read with the id of a text property ends here with false, and the caller's output
    // is left untouched.
    Property* property = module_.Registry.FindPropertyById(id);
    if (!property || property->Kind() != kind) return false;
    return Guarded([&] {
        access(*property);
        return true;
    });
}

bool MainGaugeCCallback::GetPropertyText(int32_t id, const char** value) {
    // The null test comes first, so the lambda can write through the pointer without testing it
    // again.
    return value && With(id, PropertyKind::Text,
                         [&](Property& property) { *value = handlers_.ReadText(property); });
}

bool MainGaugeCCallback::GetPropertyNumber(int32_t id, double* value) {
    return value && With(id, PropertyKind::Number,
                         [&](Property& property) { *value = handlers_.ReadNumber(property); });
}

bool MainGaugeCCallback::SetPropertyText(int32_t id, const char* value) {
    return value && With(id, PropertyKind::Text,
                         [&](Property& property) { handlers_.WriteText(property, value); });
}

bool MainGaugeCCallback::SetPropertyNumber(int32_t id, double value) {
    return With(id, PropertyKind::Number,
                [&](Property& property) { handlers_.WriteNumber(property, value); });
}

IGaugeCDrawable* MainGaugeCCallback::CreateGaugeCDrawable(int32_t id,
                                                          ICreateParameters* parameters) {
    // The parameters are declared before the id is checked, so a request for another element,
    // which gets null, still declares them.
    if (parameters) module_.Registry.Parameters().Declare(*parameters);
    if (id != kMapElementId) return nullptr;
    return Guarded([&] {
        // The drawable is given only the module's objects and nothing owned by this gauge.
        return new MainGaugeCDrawable({.Registry = module_.Registry,
                                       .Database = module_.Database,
                                       .Plan = module_.Planner.Plan(),
                                       .Bitmaps = module_.Bitmaps,
                                       .Debug = module_.Debug,
                                       .Refresh = module_.Maps});
    });
}
