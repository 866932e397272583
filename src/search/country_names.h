#pragma once

#include <string_view>

// The name for a country code of the navigation data: "UNKNOWN" for the empty code, and the empty
// text for a code that does not exist.
std::string_view CountryName(std::string_view code);
