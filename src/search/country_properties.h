/*
 * Remembers the name for the last country code written and returns it on a read, empty before the
 * first write.
 */
#pragma once

#include <string>
#include <string_view>

#include "properties/property_handlers.h"
#include "search/country_names.h"

// "CountryCodeToTranslate" and "CountryCodeTranslated". Each gauge has its own answer.
class CountryProperties : PropertyFamily {
public:
    explicit CountryProperties(PropertyHandlers& handlers) {
        handlers.OnSet(prop::CountryCodeToTranslate,
                       [this](const std::string& code) { name_ = CountryName(code); });
        handlers.OnGet(prop::CountryCodeTranslated, [this] { return std::string(name_); });
    }

private:
    // Points into the constant table of CountryName, not into the written code.
    std::string_view name_;
};
