/*
 * Fills each registry with the catalogue's defaults and with fresh ids, and looks properties up by
 * name or id.
 */
#include "radar/property_registry.h"

#include <algorithm>

namespace nimbrel {
namespace {

// Built from the same catalogue as ParameterIndex, so an entry's position here equals its handle's
// value, on which ValueOf and Store rely.
constexpr DrawParameterDefinition kParameters[] = {
#define ENTRY(kind, name, value) {#name, kind##Value{value}},
#include "radar/parameter_catalogue.inc"
#undef ENTRY
};

int32_t nextPropertyId = 1;
int32_t nextParameterId = 1;

}  // namespace

PropertyRegistry::PropertyRegistry() : parameters_(kParameters, nextParameterId) {
    nextParameterId += static_cast<int32_t>(std::size(kParameters));
    for (Property& property : properties_) {
        // The first registry takes ids 1 to 4, the next 5 to 8.
        property.Id = nextPropertyId++;
    }
}

Property* PropertyRegistry::FindProperty(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &Property::Name);
    return found == properties_.end() ? nullptr : &*found;
}

Property* PropertyRegistry::FindPropertyById(int32_t id) {
    const auto found = std::ranges::find(properties_, id, &Property::Id);
    return found == properties_.end() ? nullptr : &*found;
}

}  // namespace nimbrel
