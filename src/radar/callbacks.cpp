/*
 * Hands the host the chain of objects that leads from the panel callback down to a drawable, and
 * answers its questions about properties on the way. Each object passes its share of one registry
 * to the next, so a number set through one gauge is the number that the others read. The ids that
 * the later calls take are those that ConvertStringToProperty gives out.
 */
#include "radar/callbacks.h"

#include "radar/main_gauge_c_drawable.h"

namespace nimbrel {

IAircraftCCallback* MainPanelCCallback::CreateAircraftCCallback(ContainerId) {
    return Guarded([&] { return new MainAircraftCCallback(registry_); });
}

bool MainPanelCCallback::ConvertStringToProperty(const char* name, int32_t* id) {
    const Property* property = name && id ? registry_->FindProperty(name) : nullptr;
    if (property) *id = property->Id;
    return property != nullptr;
}

bool MainPanelCCallback::ConvertPropertyToString(int32_t id, NameBuffer buffer) {
    const Property* property = registry_->FindPropertyById(id);
    return property && CopyName(property->Name, buffer);
}

bool MainPanelCCallback::GetPropertyUnits(int32_t id, int32_t* units) {
    if (!units) return false;
    const bool known = registry_->FindPropertyById(id) != nullptr;
    if (!known) *units = kUnitsUnknown;
    return known;
}

IGaugeCCallback* MainAircraftCCallback::CreateGaugeCCallback() {
    return Guarded([&] { return new MainGaugeCCallback(registry_); });
}

bool MainGaugeCCallback::GetPropertyNumber(int32_t id, double* value) {
    const Property* property = registry_->FindPropertyById(id);
    // The "meteo" element has no number, so its id fails like an unknown one and *value stays as
    // it was.
    if (!value || !property || !property->Number) return false;
    *value = *property->Number;
    return true;
}

bool MainGaugeCCallback::SetPropertyNumber(int32_t id, double value) {
    Property* property = registry_->FindPropertyById(id);
    if (!property || !property->Number) return false;
    property->Number = value;
    return true;
}

IGaugeCDrawable* MainGaugeCCallback::CreateGaugeCDrawable(int32_t id,
                                                          ICreateParameters* parameters) {
    return Guarded([&] {
        // Comes before the test of the id, so the parameters are declared even when no drawable
        // results.
        if (parameters) registry_->Parameters().Declare(*parameters);
        return id == registry_->ElementId() ? new MainGaugeCDrawable(registry_) : nullptr;
    });
}

}  // namespace nimbrel
