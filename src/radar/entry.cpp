// Where the simulator starts and stops Nimbrel.
#include <utility>

#include "host/module_exports.h"
#include "host/panel_services.h"
#include "radar/callbacks.h"
#include "radar/weather_radar_state.h"

using nimbrel::kCallbackName;
using nimbrel::MainPanelCCallback;
using nimbrel::PropertyRegistry;
using nimbrel::WeatherRadarState;

namespace {

MainPanelCCallback* panelCallback = nullptr;  // set while the module is started

}  // namespace

void HOST_CALL DLLStart() {
    Guarded([] {
        AdoptPanelServices();
        // A second start without a stop between adopts the services again but keeps the callback
        // and registry, so ids already given out stay valid.
        if (panelCallback) return;
        const auto registry = std::make_shared<PropertyRegistry>();
        panelCallback = new MainPanelCCallback(registry);
        RegisterCallback(kCallbackName, panelCallback);
        WeatherRadarState::Instance().Connect(registry);
    });
}

void HOST_CALL DLLStop() {
    Guarded([] {
        // The pointer is cleared as the reference is given up, so a repeated stop does not release
        // twice and the next start builds a new callback.
        if (panelCallback) std::exchange(panelCallback, nullptr)->Release();
        RegisterCallback(kCallbackName, nullptr);
        WeatherRadarState::Instance().Disconnect();
    });
}
