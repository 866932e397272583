#include "simhost/simulator.h"

#include <array>
#include <cmath>

namespace {

Simulator* current = nullptr;

void HOST_CALL SendEvent(HostEvent event, int32_t value) {
    current->OnEvent(event, value);
}

void HOST_CALL RefreshVariable(ModuleVariableRecord* record) {
    record->Value = current->Variable(record->Token);
}

void HOST_CALL RegisterPanel(const char* name, IPanelCCallback* callback) {
    current->Register(name, callback);
}

IPanelCCallback* HOST_CALL FindPanel(const char* name) {
    return current->Panel(name);
}

IAircraftCCallback* HOST_CALL FindAircraft(const char* name) {
    return current->Aircraft(name);
}

PanelServiceTable ServiceTable() {
    static std::array<void*, 100> table;
    const auto offer = [](PanelService service, auto* function) {
        table[static_cast<size_t>(service)] = reinterpret_cast<void*>(function);
    };
    offer(PanelService::SendEvent, SendEvent);
    offer(PanelService::RefreshVariable, RefreshVariable);
    offer(PanelService::RegisterCallback, RegisterPanel);
    offer(PanelService::FindPanelCallback, FindPanel);
    offer(PanelService::FindAircraftCallback, FindAircraft);
    return table.data();
}

}  // namespace

Simulator::Simulator() {
    current = this;
}

Simulator::~Simulator() {
    UnloadAircraft();
    StopModules();
    current = nullptr;
}

void Simulator::StartModule(const GaugeModule& module) {
    *module.Panels = ServiceTable();
    module.Start();
    modules_.push_back(module);
}

void Simulator::StopModules() {
    for (const GaugeModule& module : modules_) {
        module.Stop();
    }
    modules_.clear();
}

void Simulator::LoadAircraft() {
    UnloadAircraft();
    for (Registration& registration : registrations_) {
        registration.Aircraft.reset(registration.Panel->CreateAircraftCCallback(0));
    }
}

void Simulator::UnloadAircraft() {
    for (Registration& registration : registrations_) {
        registration.Aircraft.reset();
    }
}

IPanelCCallback* Simulator::Panel(const std::string& name) const {
    const Registration* registration = Find(name);
    return registration ? registration->Panel : nullptr;
}

IAircraftCCallback* Simulator::Aircraft(const std::string& name) const {
    const Registration* registration = Find(name);
    return registration ? registration->Aircraft.get() : nullptr;
}

void Simulator::Frame(double ticks) {
    Variable(HostVariable::Tick) += ticks;
    for (const Registration& registration : registrations_) {
        if (registration.Aircraft) registration.Aircraft->Update();
    }
    OnDraw();
}

void Simulator::MoveAircraft(double latitude, double longitude, double altitudeFeet) {
    const double turnsEastward = longitude / 360 - std::floor(longitude / 360);
    Variable(HostVariable::Latitude) = latitude * 40007000 / 360;
    Variable(HostVariable::Longitude) = std::ldexp(turnsEastward, 48);
    Variable(HostVariable::AltitudeMetres) = altitudeFeet * 0.3048;
}

void Simulator::Register(const std::string& name, IPanelCCallback* callback) {
    std::erase_if(registrations_, [&](const Registration& entry) { return entry.Name == name; });
    if (callback) registrations_.push_back({.Name = name, .Panel = callback});
}

const Simulator::Registration* Simulator::Find(const std::string& name) const {
    for (const Registration& registration : registrations_) {
        if (registration.Name == name) return &registration;
    }
    return nullptr;
}
