/*
 * Builds the parameter list from its definitions, declares it to the host and refreshes the values
 * for a draw. The type held in each Value drives both the declared type and the getter that is
 * called. A value the host leaves unset keeps what it had, so ResetAll must run before a fetch
 * that should start from the defaults.
 */
#include "host/draw_parameters.h"

#include <algorithm>
#include <string_view>

namespace {

ParameterType TypeOf(const DrawParameter& parameter) {
    if (std::holds_alternative<int32_t>(parameter.Value)) return ParameterType::Integer;
    if (std::holds_alternative<double>(parameter.Value)) return ParameterType::Number;
    return ParameterType::Text;
}

void Fetch(IDrawParameters& host, int32_t id, int32_t& value) {
    host.GetInteger(id, &value);
}

void Fetch(IDrawParameters& host, int32_t id, double& value) {
    host.GetNumber(id, &value);
}

void Fetch(IDrawParameters& host, int32_t id, std::string& value) {
    // The host gets the current text as the starting pointer, so an unchanged pointer means that
    // nothing was set and the copy is skipped.
    const char* text = value.c_str();
    host.GetText(id, &text);
    if (text != value.c_str()) value = text ? text : "";
}

}  // namespace

void DrawParameter::ResetToDefault() {
    // A text default is a bare pointer; the assignment turns it into an owned string.
    std::visit([this](auto value) { Value = value; }, Definition.Default);
}

DrawParameters::DrawParameters(std::span<const DrawParameterDefinition> definitions,
                               int32_t firstId) {
    for (const DrawParameterDefinition& definition : definitions) {
        nameOrder_.push_back(parameters_.size());
        parameters_.push_back({.Definition = definition, .Id = firstId++});
    }
    // Sorts indices, not parameters, so positions and ids stay in definition order. With "Zoom"
    // then "Alpha" and firstId 1, Alpha is declared first but keeps id 2.
    std::sort(nameOrder_.begin(), nameOrder_.end(), [&](size_t a, size_t b) {
        return std::string_view(definitions[a].Name) < definitions[b].Name;
    });
    // Until this runs every Value holds an integer zero, and TypeOf would call each one an
    // Integer.
    ResetAll();
}

void DrawParameters::ResetAll() {
    for (DrawParameter& parameter : parameters_) {
        parameter.ResetToDefault();
    }
}

void DrawParameters::Declare(ICreateParameters& host) const {
    for (const size_t index : nameOrder_) {
        const DrawParameter& parameter = parameters_[index];
        host.Declare(parameter.Definition.Name, parameter.Id, TypeOf(parameter));
    }
}

void DrawParameters::FetchDrawParameters(IDrawParameters& host) {
    for (const size_t index : nameOrder_) {
        DrawParameter& parameter = parameters_[index];
        std::visit([&](auto& value) { Fetch(host, parameter.Id, value); }, parameter.Value);
    }
}
