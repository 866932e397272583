/*
 * Wraps the simulator's service table in typed functions. Each one goes through Call, which picks
 * the entry by its PanelService number and returns a zero or null result when the table or the
 * entry is missing.
 */
#include "host/panel_services.h"

#include "host/module_exports.h"

namespace {

// The table is looked up at every call, because the host may replace it.
template <typename Result, typename... Arguments>
Result Call(PanelService service, Arguments... arguments) {
    const PanelServiceTable table = ImportTable.PanelServices.Table;
    void* const entry = table ? table[static_cast<int>(service)] : nullptr;
    if (!entry) return Result();
    // The signature is deduced from the arguments passed, so their exact types must match what the
    // host's function expects.
    return reinterpret_cast<Result(HOST_CALL*)(Arguments...)>(entry)(arguments...);
}

}  // namespace

void AdoptPanelServices() {
    // A null Panels leaves the table already in the import record untouched.
    if (Panels) ImportTable.PanelServices.Table = Panels;
}

double ReadHostVariable(HostVariable variable) {
    ModuleVariableRecord record{.Token = variable};
    // The host answers by writing into the record; if the call is skipped, Value stays 0 and that
    // is returned.
    Call<void>(PanelService::RefreshVariable, &record);
    return record.Value;
}

void SendHostEvent(HostEvent event, int32_t value) {
    Call<void>(PanelService::SendEvent, event, value);
}

void RegisterCallback(const char* name, IPanelCCallback* callback) {
    Call<void>(PanelService::RegisterCallback, name, callback);
}

IPanelCCallback* FindPanelCallback(const char* name) {
    return Call<IPanelCCallback*>(PanelService::FindPanelCallback, name);
}

IAircraftCCallback* FindAircraftCallback(const char* name) {
    return Call<IAircraftCCallback*>(PanelService::FindAircraftCallback, name);
}
