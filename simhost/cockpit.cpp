/*
 * Keeps a scenario's gauges and elements in two maps that share the gauge name as key, and calls
 * Frame on each element when the simulator raises OnDraw. Commands act on the gauge name selected
 * last.
 */
#include "simhost/cockpit.h"

#include <stdexcept>

#include "simhost/navdata_folder.h"

// OnDraw captures `this`, so the cockpit must stay at one address while the simulator can draw.
Cockpit::Cockpit(std::filesystem::path moduleFolder) : moduleFolder_(std::move(moduleFolder)) {
    simulator_.OnDraw = [this] {
        for (auto& [gauge, element] : elements_) {
            element.Frame();
        }
    };
}

void Cockpit::InstallNavData(const std::filesystem::path& source) {
    ::InstallNavData(source);
    navDataSources_.push_back(source.lexically_normal());
}

std::string Cockpit::NavDataName() const {
    if (navDataSources_.empty()) return kNavDataFolder;
    std::string name;
    for (const std::filesystem::path& source : navDataSources_) {
        name += (name.empty() ? "" : " and ") + source.generic_string();
    }
    return name;
}

void Cockpit::LoadAircraft() {
    // Elements go first, because their drawables were created through the gauges' callbacks.
    elements_.clear();
    gauges_.clear();
    simulator_.LoadAircraft();
}

void Cockpit::SelectGauge(const std::string& name, const std::string& callbackName) {
    gaugeName_ = name;
    callbackName_ = callbackName;
}

Gauge& Cockpit::CurrentGauge() {
    // A gauge that exists keeps its first callback name.
    return gauges_.try_emplace(gaugeName_, simulator_, callbackName_).first->second;
}

void Cockpit::PlaceElement(const std::string& name, DrawSize size) {
    // try_emplace would otherwise keep the old element.
    RemoveElement();
    elements_.try_emplace(gaugeName_, CurrentGauge(), name, size);
}

Element& Cockpit::CurrentElement() {
    const auto found = elements_.find(gaugeName_);
    if (found == elements_.end()) throw std::runtime_error("the gauge has placed no element");
    return found->second;
}
