// A typed handle for every drawing parameter (`param::Zoom`), so that a misspelt name or a wrong
// kind does not compile.
#pragma once

#include <cstdint>

namespace nimbrel {

enum class IntegerParameter : int32_t {};
enum class NumberParameter : int32_t {};
enum class TextParameter : int32_t {};

enum class ParameterIndex : int32_t {
#define ENTRY(kind, name, value) name,
#include "radar/parameter_catalogue.inc"
#undef ENTRY
};

// NOLINTBEGIN(readability-identifier-naming): a handle is spelt as gauges spell the name.
namespace param {
#define ENTRY(kind, name, value) constexpr auto name = kind##Parameter(ParameterIndex::name);
#include "radar/parameter_catalogue.inc"
#undef ENTRY
}  // namespace param
// NOLINTEND(readability-identifier-naming)

}  // namespace nimbrel
