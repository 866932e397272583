/*
 * Starts the module in a simulated host and works it as a gauge does, by reading and setting named
 * properties. The constructor must succeed first, because the list reading and the flight
 * preparation go through the gauge that it makes.
 */
#include "bench/database/plotwell.h"

#include <stdexcept>

#include "bench/world/landmarks.h"
#include "simhost/linked_module.h"
#include "simhost/navdata_folder.h"

Plotwell::Plotwell() {
    simulator_.StartModule(LinkedModule());
    simulator_.LoadAircraft();
    // Held in an optional so that it can be made here, after the module has started.
    gauge_.emplace(simulator_);
    LoadNavData(simulator_, *gauge_);
    if (gauge_->Number("NavigraphLoadingPercent") != 100) {
        throw std::runtime_error(gauge_->Text("NavigraphLoadingErrorMessage"));
    }
}

Texts Plotwell::Read(const GaugeList& list) {
    Texts names;
    for (int index = 0; index < gauge_->Number(list.Number); ++index) {
        // Set before each read, because the name property takes no index of its own.
        gauge_->Set(list.Index, index);
        names.push_back(gauge_->Text(list.Name));
    }
    return names;
}

void Plotwell::PrepareFlight() {
    simulator_.MoveAircraft(kDepartureHub.Position.latitude, kDepartureHub.Position.longitude, 0);
    simulator_.Frame();
    for (const Hub& hub : {kDepartureHub, kArrivalHub}) {
        gauge_->Set("IcaoSearchEnterChar", hub.Identifier);
        gauge_->Set("AirportHelperCurrentName", hub.Identifier);
        gauge_->Set("AirportHelperSetFromIcaoSearch", 0);
    }
}
