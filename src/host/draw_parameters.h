// The drawing parameters of a custom-draw element, which the host supplies anew for every draw.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "host/unconfirmed_layouts.h"

// A colour as the value of an integer parameter.
constexpr int32_t Argb(uint32_t colour) {
    return static_cast<int32_t>(colour);
}

// The type of a default, by the kind that a catalogue names.
using IntegerValue = int32_t;
using NumberValue = double;
using TextValue = const char*;

struct DrawParameterDefinition {
    const char* Name;
    std::variant<IntegerValue, NumberValue, TextValue> Default;  // its type is the parameter's kind
};

struct DrawParameter {
    DrawParameterDefinition Definition;
    int32_t Id;
    std::variant<int32_t, double, std::string> Value;

    void ResetToDefault();
};

class DrawParameters {
public:
    // Ids count up from `firstId` in the order of the definitions.
    explicit DrawParameters(std::span<const DrawParameterDefinition> definitions,
                            int32_t firstId = 1);

    // By position among the definitions.
    DrawParameter& operator[](size_t index) { return parameters_[index]; }
    const DrawParameter& operator[](size_t index) const { return parameters_[index]; }

    void ResetAll();

    // Both go through the parameters in name order. Fetching copies the host's texts (a null one is
    // empty) and allocates only for a text longer than any that the parameter has held.
    void Declare(ICreateParameters& host) const;
    void FetchDrawParameters(IDrawParameters& host);

private:
    std::vector<DrawParameter> parameters_;
    std::vector<size_t> nameOrder_;
};
