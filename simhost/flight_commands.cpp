/*
 * Defines the commands that fly the aircraft and check the GPS plan and the autopilot's events.
 * The forms of `fly` differ only in the condition they pass to FlyUntil, which steps the simulator
 * a second at a time. The checks read the simulator's own Gps and Events rather than the gauge's
 * properties.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "platform/numbers.h"
#include "simhost/commands.h"
#include "simhost/flight.h"
#include "simhost/plan_table.h"

namespace {

// Ends a flight whose condition is never met, after 72000 simulated seconds.
constexpr int kLongestFlightSeconds = 20 * 3600;

struct NamedEvent {
    const char* Name;
    HostEvent Event;
};

constexpr NamedEvent kEvents[] = {
    {"altitude", HostEvent::SetAltitude}, {"vertical-speed", HostEvent::SetVerticalSpeed},
    {"airspeed", HostEvent::SetAirspeed}, {"airspeed-hold", HostEvent::AirspeedHoldOn},
    {"mach", HostEvent::SetMach},         {"mach-hold", HostEvent::MachHoldOn},
};

HostEvent EventNamed(const std::string& name) {
    for (const NamedEvent& entry : kEvents) {
        if (name == entry.Name) return entry.Event;
    }
    throw std::runtime_error("no such autopilot event: " + name);
}

// `arrived` is asked before every second, with the seconds and miles flown so far.
void FlyUntil(Simulator& host, const std::function<bool(double, double)>& arrived) {
    double miles = 0;
    bool underWay = true;
    // The condition is tested first, so a flight that is already there takes no step, and one that
    // arrives in the plan's last second succeeds before `underWay` is looked at. For 2 minutes,
    // the steps run at seconds 0 to 119 and the test at 120 ends the loop.
    for (int seconds = 0; !arrived(seconds, miles); ++seconds) {
        if (!underWay) throw std::runtime_error("the aircraft has reached the end of the GPS plan");
        if (seconds == kLongestFlightSeconds) throw std::runtime_error("the flight does not end");
        const HostPosition before = host.Position();
        underWay = FlyOneSecond(host);
        // Adds up the distance between successive positions, so the miles follow the path flown
        // and not the direct line from the start.
        miles += before.MilesTo(host.Position());
    }
}

void FlyUntilProperty(Cockpit& cockpit, ScenarioLine& line) {
    Gauge& gauge = cockpit.CurrentGauge();
    const std::string property = line.Word();
    // Meets reads words from the line, so the part after the property name is kept and put back
    // before each second's test. When the flight ends, `line` stands where the last test left it.
    const ScenarioLine expectation = line;
    FlyUntil(cockpit.Host(), [&](double, double) {
        line = expectation;
        return gauge.IsText(property) ? line.Meets(gauge.Text(property))
                                      : line.Meets(gauge.Number(property));
    });
}

void FlyUntilRow(Cockpit& cockpit, const std::string& name) {
    Gauge& gauge = cockpit.CurrentGauge();
    FlyUntil(cockpit.Host(), [&](double, double) {
        // The row to read is chosen by writing its index, and the active row can change during the
        // flight, so the index is written again before each read. The property keeps the last
        // index afterwards.
        gauge.Set("FlightPlanIndex", gauge.Number("FlightPlanActiveIndex"));
        return gauge.Text("FlightPlanGetWaypoint1Identifier") == name;
    });
}

void Fly(Cockpit& cockpit, ScenarioLine& line) {
    if (line.Take("until")) return FlyUntilProperty(cockpit, line);
    if (line.Take("towards")) return FlyUntilRow(cockpit, line.Word());

    const double amount = line.Number();
    const std::string unit = line.Word();
    // Checked before the flight, because the condition below would treat an unknown unit as
    // seconds.
    if (unit != "seconds" && unit != "minutes" && unit != "miles") {
        throw std::runtime_error("no such unit: " + unit);
    }
    FlyUntil(cockpit.Host(), [&](double seconds, double miles) {
        return unit == "miles" ? miles >= amount : seconds >= amount * (unit == "minutes" ? 60 : 1);
    });
}

void ExpectGps(const HostGps& gps, ScenarioLine& line) {
    if (line.Take("points")) {
        line.Expect("the number of GPS points", static_cast<double>(gps.Points.size()));
    } else if (line.Take("leg")) {
        line.Expect("the active GPS leg", gps.ActiveLeg);
    } else {
        // Points are addressed by number, and both coordinates must follow on the line, latitude
        // first.
        const HostPosition* point = gps.Point(ToInt32(line.Number()));
        if (!point) throw std::runtime_error("the GPS has no such point");
        line.Expect("the point's latitude", point->Latitude);
        line.Expect("the point's longitude", point->Longitude);
    }
}

void ExpectEvent(std::vector<SentEvent>& events, ScenarioLine& line) {
    const std::string name = line.Word();
    // Takes the first match from the front of the list; events of other kinds may stand before it
    // and are left alone.
    const auto oldest = std::ranges::find(events, EventNamed(name), &SentEvent::Event);
    if (line.Take("none")) {
        // `none` concerns this kind of event only.
        if (oldest == events.end()) return;
        throw std::runtime_error("there is an event: " + name + " " +
                                 std::to_string(oldest->Value));
    }
    if (oldest == events.end()) throw std::runtime_error("there is no event: " + name);
    line.Expect("the event " + name, oldest->Value);
    // A checked event is used up, so the same command next meets the following one. With altitude
    // events 5000 and 7000 waiting, the first check compares 5000 and the second 7000.
    events.erase(oldest);
}

}  // namespace

void DefineFlightCommands(Scenario& scenario, Cockpit& cockpit) {
    // The handlers hold references to the cockpit and its simulator, so both must outlive any run
    // of the scenario.
    Simulator& host = cockpit.Host();
    scenario.Define("speed", [&](ScenarioLine& line) { host.SetGroundSpeed(line.Number()); });
    scenario.Define("fly", [&](ScenarioLine& line) { Fly(cockpit, line); });
    scenario.Define("altitude",
                    [&](ScenarioLine& line) { line.Expect("the altitude", host.Altitude()); });
    scenario.Define("gps", [&](ScenarioLine& line) { ExpectGps(host.Gps, line); });
    scenario.Define("event", [&](ScenarioLine& line) { ExpectEvent(host.Events, line); });
    scenario.Define("forget-events", [&](ScenarioLine&) { host.Events.clear(); });
    scenario.Define("plan", [&](ScenarioLine&) {
        std::fputs(FormatPlanTable(cockpit.CurrentGauge()).c_str(), stdout);
    });
}
