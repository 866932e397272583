#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/draw_parameters.h"
#include "platform/numbers.h"
#include "properties/catalogue.h"
#include "properties/property.h"

// The values of all properties and drawing parameters, shared by every gauge. Setting a property
// here only stores the value; handlers run for the host's writes alone (see PropertyHandlers).
class PropertyRegistry {
public:
    PropertyRegistry();

    double Get(NumberProperty handle) const { return At(handle).Number(); }
    int32_t GetInt(NumberProperty handle) const { return ToInt32(Get(handle)); }
    int32_t GetIndex(NumberProperty handle) const { return ToIndex(Get(handle)); }
    void Set(NumberProperty handle, double value) { At(handle).SetNumber(value); }

    const std::string& Get(TextProperty handle) const { return At(handle).Text(); }
    void Set(TextProperty handle, std::string_view text) { At(handle).SetText(text); }
    // For threads other than the host's.
    void Post(TextProperty handle, std::string_view text) { At(handle).PostText(text); }

    int32_t Get(IntegerParameter handle) const { return ValueOf<int32_t>(handle); }
    double Get(NumberParameter handle) const { return ValueOf<double>(handle); }
    const std::string& Get(TextParameter handle) const { return ValueOf<std::string>(handle); }
    DrawParameters& Parameters() { return parameters_; }

    // For the host, which knows names and ids. Null when there is no such property.
    Property* FindProperty(std::string_view name);
    Property* FindPropertyById(int32_t id);

    void ResetAll();

private:
    template <typename Handle>
    Property& At(Handle handle) {
        return properties_[static_cast<size_t>(handle) - 1];
    }
    template <typename Handle>
    const Property& At(Handle handle) const {
        return properties_[static_cast<size_t>(handle) - 1];
    }
    template <typename Value, typename Handle>
    const Value& ValueOf(Handle handle) const {
        return std::get<Value>(parameters_[static_cast<size_t>(handle) - 1].Value);
    }

    std::deque<Property> properties_;
    std::unordered_map<std::string_view, Property*> byName_;
    DrawParameters parameters_;
};
