#include "simhost/cockpit.h"

void Cockpit::LoadAircraft() {
    gauges_.clear();
    simulator_.LoadAircraft();
}

void Cockpit::SelectGauge(const std::string& name, const std::string& callbackName) {
    gaugeName_ = name;
    callbackName_ = callbackName;
}

Gauge& Cockpit::CurrentGauge() {
    return gauges_.try_emplace(gaugeName_, simulator_, callbackName_).first->second;
}
