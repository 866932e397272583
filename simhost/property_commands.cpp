/*
 * Defines the scenario commands that choose a gauge and write, check or print its properties.
 * Write, Expect and Print take the property's name first and then ask the gauge whether it is
 * text, which decides how the value is read or shown.
 */
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string_view>

#include "platform/numbers.h"
#include "simhost/commands.h"

namespace {

// A getter answers these in place of what was written, so a write to one is a mistake.
const std::set<std::string_view> kReadOnlyPlotwellProperties = {
#include "simhost/read_only_properties.inc"
};

void Write(Gauge& gauge, ScenarioLine& line) {
    const std::string property = line.Word();
    // The list holds for this one callback, so properties of others are written without the check.
    if (gauge.CallbackName() == "vellmora" && kReadOnlyPlotwellProperties.contains(property)) {
        throw std::runtime_error(property + " can only be read");
    }
    if (gauge.IsText(property)) {
        gauge.Set(property, line.Word());
    } else {
        gauge.Set(property, line.Number());
    }
}

void Expect(Gauge& gauge, ScenarioLine& line) {
    const std::string property = line.Word();
    if (gauge.IsText(property)) {
        line.Expect(property, gauge.Text(property));
    } else {
        line.Expect(property, gauge.Number(property));
    }
}

void Print(Gauge& gauge, ScenarioLine& line) {
    const std::string property = line.Word();
    // The quotes tell the text "12" from the number 12 in the output.
    const std::string value = gauge.IsText(property) ? '"' + gauge.Text(property) + '"'
                                                     : FormatGeneral(gauge.Number(property), 12);
    std::printf("%s = %s\n", property.c_str(), value.c_str());
}

}  // namespace

void DefinePropertyCommands(Scenario& scenario, Cockpit& cockpit) {
    scenario.Define("gauge", [&](ScenarioLine& line) {
        // Taken in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const std::string name = line.Word();
        cockpit.SelectGauge(name, line.AtEnd() ? "vellmora" : line.Word());
    });
    // The gauge is looked up when the command runs, so it is the one selected by then.
    scenario.Define("set", [&](ScenarioLine& line) { Write(cockpit.CurrentGauge(), line); });
    scenario.Define("expect", [&](ScenarioLine& line) { Expect(cockpit.CurrentGauge(), line); });
    scenario.Define("print", [&](ScenarioLine& line) { Print(cockpit.CurrentGauge(), line); });
    scenario.Define("say", [](ScenarioLine& line) { std::printf("%s\n", line.Word().c_str()); });
}
