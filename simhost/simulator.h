#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/host_object.h"
#include "host/panel_services.h"
#include "simhost/gauge_module.h"
#include "simhost/host_gps.h"

struct SentEvent {
    HostEvent Event;
    int32_t Value;

    bool operator==(const SentEvent&) const = default;
};

// The host's side of the gauge interface: the service table, the module variables and the
// registered callbacks. The service table has no context, so only one simulator exists at a time.
class Simulator {
public:
    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    void StartModule(const GaugeModule& module);
    void StopModules();

    // Makes an aircraft callback of every registered module, in place of the present ones.
    void LoadAircraft();
    void UnloadAircraft();

    // Null when no module has that callback name.
    IPanelCCallback* Panel(const std::string& name) const;
    IAircraftCCallback* Aircraft(const std::string& name) const;

    // One frame, `ticks` after the last: every aircraft callback is updated.
    void Frame(double ticks = 1);

    double& Variable(HostVariable variable) { return variables_[variable]; }
    void MoveAircraft(double latitude, double longitude, double altitudeFeet);
    HostPosition Position();
    double Altitude();  // feet
    void SetGroundSpeed(double knots);
    double GroundSpeed();

    // Registered as kHostGpsName from the start.
    HostGps Gps;

    // The autopilot takes the target or the mode that an event selects, and records the event.
    void SendEvent(HostEvent event, int32_t value);
    std::vector<SentEvent> Events;
    bool HasVerticalSpeed = false;  // one has been sent, be it 0

    // Runs at the end of every frame, when a host draws its panels.
    std::function<void()> OnDraw = [] {};

    // As a module does through the service table. A null callback removes the name.
    void Register(const std::string& name, IPanelCCallback* callback);

private:
    struct Registration {
        std::string Name;
        IPanelCCallback* Panel;
        HostRef<IAircraftCCallback> Aircraft;
    };

    const Registration* Find(const std::string& name) const;

    HostRef<IPanelCCallback> gpsPanel_ = Gps.MakePanelCallback();
    std::vector<GaugeModule> modules_;
    std::vector<Registration> registrations_;  // in the order of registration
    std::map<HostVariable, double> variables_;
};
