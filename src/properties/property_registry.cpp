/*
 * Builds the property and parameter tables from the catalogues and fills the registry from them.
 * The same catalogues generate the enums behind the handles, so a row's position decides its id.
 */
#include "properties/property_registry.h"

namespace {

constexpr PropertyDefinition DefineNumberProperty(const char* name, double value) {
    return {.Name = name, .Kind = PropertyKind::Number, .DefaultNumber = value};
}

constexpr PropertyDefinition DefineTextProperty(const char* name, const char* value) {
    return {.Name = name, .Kind = PropertyKind::Text, .DefaultText = value};
}

// The element row has to stay first, because its id is 1. The first catalogue entry then has id 2
// and sits at properties_[1].
constexpr PropertyDefinition kProperties[] = {
    {.Name = "navigraph", .Kind = PropertyKind::Element},
#define ENTRY(kind, name, value) Define##kind##Property(#name, value),
#include "properties/property_catalogue.inc"
#undef ENTRY
};

constexpr DrawParameterDefinition kParameters[] = {
#define ENTRY(kind, name, value) {#name, kind##Value{value}},
#include "properties/parameter_catalogue.inc"
#undef ENTRY
};

}  // namespace

PropertyRegistry::PropertyRegistry() : parameters_(kParameters) {
    int32_t id = 0;
    for (const PropertyDefinition& definition : kProperties) {
        // A deque does not move its elements when it grows at the end, so these pointers stay
        // valid.
        byName_[definition.Name] = &properties_.emplace_back(++id, definition);
    }
}

Property* PropertyRegistry::FindProperty(std::string_view name) {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

Property* PropertyRegistry::FindPropertyById(int32_t id) {
    // Widening first keeps the subtraction from overflowing for the lowest id.
    return GetAtOrNull(properties_, int64_t{id} - 1);
}

void PropertyRegistry::ResetAll() {
    for (Property& property : properties_) {
        property.ResetToDefault();
    }
    parameters_.ResetAll();
}
