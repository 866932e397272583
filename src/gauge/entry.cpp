// Where the simulator starts and stops Plotwell.
#include <forward_list>
#include <utility>

#include "gauge/main_module.h"
#include "gauge/main_panel_c_callback.h"
#include "host/module_exports.h"
#include "host/panel_services.h"

namespace {

MainPanelCCallback* panelCallback = nullptr;  // set while the module is started

// The running module first. Stopped ones stay, because the host may still hold their callbacks.
std::forward_list<MainModule>& Modules() {
    static auto& modules = *new std::forward_list<MainModule>;
    return modules;
}

void ReportException(const std::string& text) {
    Modules().front().Reports.Report("Error in Plotwell", text);
}

}  // namespace

void HOST_CALL DLLStart() {
    Guarded([] {
        AdoptPanelServices();
        if (panelCallback) return;
        panelCallback = new MainPanelCCallback(Modules().emplace_front());
        SetExceptionReporter(ReportException);
        RegisterCallback(kCallbackName, panelCallback);
    });
}

void HOST_CALL DLLStop() {
    Guarded([] {
        if (panelCallback) {
            Modules().front().Stop();
            std::exchange(panelCallback, nullptr)->Release();
        }
        RegisterCallback(kCallbackName, nullptr);
    });
}
