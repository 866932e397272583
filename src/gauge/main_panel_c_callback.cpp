/*
 * Makes aircraft callbacks and translates property names, ids and units through the shared
 * registry, answering false for what it does not find.
 */
#include "gauge/main_panel_c_callback.h"

#include "gauge/main_aircraft_c_callback.h"

IAircraftCCallback* MainPanelCCallback::CreateAircraftCCallback(ContainerId) {
    return Guarded([&] { return new MainAircraftCCallback(module_); });
}

bool MainPanelCCallback::ConvertStringToProperty(const char* name, int32_t* id) {
    // A null argument counts as not found, and *id is written only on success.
    const Property* property = name && id ? module_.Registry.FindProperty(name) : nullptr;
    if (property) *id = property->Id();
    return property != nullptr;
}

bool MainPanelCCallback::ConvertPropertyToString(int32_t id, NameBuffer buffer) {
    const Property* property = module_.Registry.FindPropertyById(id);
    return property && CopyName(property->Name(), buffer);
}

bool MainPanelCCallback::GetPropertyUnits(int32_t id, int32_t* units) {
    // An unknown id still gets kUnitsUnknown written, along with the false result.
    if (!units) return false;
    const Property* property = module_.Registry.FindPropertyById(id);
    *units = property && property->Kind() == PropertyKind::Text ? kUnitsText : kUnitsUnknown;
    return property != nullptr;
}
