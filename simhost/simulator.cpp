/*
 * Acts as the host for gauge modules: it hands them a table of functions, keeps the variables they
 * read and calls their callbacks in every frame. The table's functions carry no context and reach
 * the simulator through `current`. Modules register panel callbacks by name, LoadAircraft has each
 * of those make an aircraft callback, and Frame updates these. Position, altitude and speed are
 * stored in the host's units and converted on the way in and out.
 */
#include "simhost/simulator.h"

#include <array>
#include <cmath>

namespace {

constexpr double kMetresPerDegree = 40007000.0 / 360;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600;
constexpr int kLongitudeBits = 48;

// The table's functions use it unchecked, so modules may call them only while a simulator exists.
Simulator* current = nullptr;

void HOST_CALL SendEvent(HostEvent event, int32_t value) {
    current->SendEvent(event, value);
}

// A variable that was never set reads 0, as the map makes a zero entry for it.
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
    // Static, because modules are left with a pointer to it. Slots that are not offered stay null.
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
    Register(kHostGpsName, gpsPanel_.get());
}

Simulator::~Simulator() {
    // Aircraft callbacks go while the modules that made them still run, and `current` goes last,
    // as a module may call the table while it stops.
    UnloadAircraft();
    StopModules();
    current = nullptr;
}

void Simulator::StartModule(const GaugeModule& module) {
    *module.Panels = ServiceTable();
    // The table is in place by now, since a module may register its callbacks while starting.
    module.Start();
    modules_.push_back(module);
}

void Simulator::StopModules() {
    for (const GaugeModule& module : modules_) {
        module.Stop();
    }
    // Emptied so that a second call, such as the destructor's, stops no module twice.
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
    // Wraps a longitude into [0, 1) turns: -90 gives -0.25 - (-1) = 0.75, which is stored times
    // 2^48.
    const double turnsEastward = longitude / 360 - std::floor(longitude / 360);
    Variable(HostVariable::Latitude) = latitude * kMetresPerDegree;
    Variable(HostVariable::Longitude) = std::ldexp(turnsEastward, kLongitudeBits);
    Variable(HostVariable::AltitudeMetres) = altitudeFeet * kMetresPerFoot;
}

HostPosition Simulator::Position() {
    const double turnsEastward = std::ldexp(Variable(HostVariable::Longitude), -kLongitudeBits);
    // Takes the shorter way round: 0.75 becomes -0.25 and so -90 degrees. A longitude of -180
    // comes back as 180, both being stored as half a turn.
    return {.Latitude = Variable(HostVariable::Latitude) / kMetresPerDegree,
            .Longitude = std::remainder(turnsEastward, 1) * 360};
}

double Simulator::Altitude() {
    return Variable(HostVariable::AltitudeMetres) / kMetresPerFoot;
}

void Simulator::SetGroundSpeed(double knots) {
    Variable(HostVariable::GroundSpeed) = knots * kMetresPerSecondPerKnot;
}

double Simulator::GroundSpeed() {
    return Variable(HostVariable::GroundSpeed) / kMetresPerSecondPerKnot;
}

void Simulator::SendEvent(HostEvent event, int32_t value) {
    using enum HostVariable;
    Events.push_back({event, value});
    switch (event) {
        case HostEvent::SetAltitude: Variable(AutopilotAltitude) = value; break;
        case HostEvent::SetVerticalSpeed:
            Variable(AutopilotVerticalSpeed) = value;
            HasVerticalSpeed = true;
            break;
        case HostEvent::SetAirspeed: Variable(AutopilotAirspeed) = value; break;
        case HostEvent::SetMach: Variable(AutopilotMach) = value; break;
        case HostEvent::AirspeedHoldOn:
        case HostEvent::MachHoldOn:
            // Each mode switches the other off: MachHoldOn sets the airspeed hold to 0 and the
            // Mach hold to 1.
            Variable(AutopilotAirspeedHold) = event == HostEvent::AirspeedHoldOn;
            Variable(AutopilotMachHold) = event == HostEvent::MachHoldOn;
            break;
    }
}

void Simulator::Register(const std::string& name, IPanelCCallback* callback) {
    // A name registered again moves to the end, and has no aircraft callback until the next
    // LoadAircraft.
    std::erase_if(registrations_, [&](const Registration& entry) { return entry.Name == name; });
    if (callback) registrations_.push_back({.Name = name, .Panel = callback});
}

const Simulator::Registration* Simulator::Find(const std::string& name) const {
    for (const Registration& registration : registrations_) {
        if (registration.Name == name) return &registration;
    }
    return nullptr;
}
