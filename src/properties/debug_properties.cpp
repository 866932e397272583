/*
 * Ties two debug switches to their properties and shows any text written to ShowMessageBox.
 */
#include "properties/debug_properties.h"

namespace {

// The handlers hold a reference, so the switch must outlive them. A write of 0.5 turns it on and
// reads back as 1.
void RegisterSwitch(PropertyHandlers& handlers, NumberProperty handle, bool& state) {
    handlers.OnGet(handle, [&state] { return state; });
    handlers.OnSet(handle, [&state](double value) { state = value != 0; });
}

}  // namespace

void RegisterDebugProperties(PropertyHandlers& handlers, DebugSwitches& switches,
                             Diagnostics& diagnostics) {
    RegisterSwitch(handlers, prop::DebugMode, switches.DebugMode);
    RegisterSwitch(handlers, prop::DebugLogFlightPlan, switches.LogFlightPlan);
    handlers.OnSet(prop::ShowMessageBox, [&diagnostics](const std::string& text) {
        diagnostics.ShowMessage("Debug Window", text);
    });
}
