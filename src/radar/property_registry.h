#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "host/draw_parameters.h"
#include "radar/catalogue.h"

namespace nimbrel {

struct Property {
    const char* Name;
    std::optional<double> Number;  // the custom-draw element has none
    int32_t Id = 0;
};

// The values of the properties and drawing parameters, shared by every gauge. Nothing reacts to a
// write: the values are read when the radar is drawn and when an observation arrives.
class PropertyRegistry {
public:
    // The ids go on from those of the registry before, so an id kept over a restart finds nothing.
    PropertyRegistry();

    int32_t ElementId() const { return properties_[0].Id; }
    double Brightness() const { return properties_[1].Number.value_or(0); }

    // Null when there is no such property.
    Property* FindProperty(std::string_view name);
    Property* FindPropertyById(int32_t id);

    int32_t Get(IntegerParameter handle) const { return ValueOf<int32_t>(handle); }
    double Get(NumberParameter handle) const { return ValueOf<double>(handle); }
    const std::string& Get(TextParameter handle) const { return ValueOf<std::string>(handle); }
    void Set(IntegerParameter handle, int32_t value) { Store(handle, value); }
    void Set(NumberParameter handle, double value) { Store(handle, value); }
    DrawParameters& Parameters() { return parameters_; }

private:
    template <typename Value, typename Handle>
    const Value& ValueOf(Handle handle) const {
        return std::get<Value>(parameters_[static_cast<size_t>(handle)].Value);
    }
    template <typename Handle, typename Value>
    void Store(Handle handle, Value value) {
        parameters_[static_cast<size_t>(handle)].Value = value;
    }

    std::array<Property, 4> properties_ = {
        {{"meteo", std::nullopt}, {"brightness", 255}, {"mouseRelPosX", 0}, {"mouseRelPosY", 0}}};
    DrawParameters parameters_;
};

}  // namespace nimbrel
