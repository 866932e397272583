// A typed handle for every property (`prop::FlightPlanIndex`) and drawing parameter
// (`param::ZoomInMeters`), so that a misspelt name or a wrong kind does not compile.
#pragma once

#include <cstdint>

enum class NumberProperty : int32_t {};
enum class TextProperty : int32_t {};

enum class IntegerParameter : int32_t {};
enum class NumberParameter : int32_t {};
enum class TextParameter : int32_t {};

// The custom-draw element has a property id but no value.
constexpr int32_t kMapElementId = 1;

#define ENTRY(kind, name, value) name,
enum class PropertyId : int32_t {
    MapElement = kMapElementId,
#include "properties/property_catalogue.inc"
    End
};

enum class ParameterId : int32_t {
    None,
#include "properties/parameter_catalogue.inc"
    End
};
#undef ENTRY

constexpr int32_t kPropertyCount = static_cast<int32_t>(PropertyId::End) - 1;
constexpr int32_t kParameterCount = static_cast<int32_t>(ParameterId::End) - 1;

// NOLINTBEGIN(readability-identifier-naming): a handle is spelt as gauges spell the name.
namespace prop {
#define ENTRY(kind, name, value) constexpr auto name = kind##Property(PropertyId::name);
#include "properties/property_catalogue.inc"
#undef ENTRY
}  // namespace prop

namespace param {
#define ENTRY(kind, name, value) constexpr auto name = kind##Parameter(ParameterId::name);
#include "properties/parameter_catalogue.inc"
#undef ENTRY
}  // namespace param
// NOLINTEND(readability-identifier-naming)
