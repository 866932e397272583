/*
 * Defines the scenario commands that act as the simulator's side of SimConnect. "metar" just
 * stores the report; a pending observation request is answered by the next "airdata", after the
 * aircraft data.
 */
#include <stdexcept>

#include "simhost/commands.h"
#include "simhost/simconnect_server.h"

namespace {

// Looked up for each command, so a scenario fails with a clear message until a module has handed
// over its dispatch procedure.
ISimConnectServer& ConnectedServer(const Cockpit& cockpit) {
    ISimConnectServer& server = FindSimConnectServer(cockpit.ModuleFolder());
    if (!server.HasClient()) throw std::runtime_error("no module is connected to SimConnect");
    return server;
}

}  // namespace

void DefineSimConnectCommands(Scenario& scenario, Cockpit& cockpit) {
    scenario.Define("simstart", [&](ScenarioLine&) { ConnectedServer(cockpit).StartSimulation(); });
    scenario.Define("simquit", [&](ScenarioLine&) { ConnectedServer(cockpit).Quit(); });
    scenario.Define(
        "metar", [&](ScenarioLine& line) { ConnectedServer(cockpit).SetObservation(line.Word()); });
    scenario.Define("airdata", [&](ScenarioLine& line) {
        // Braced initializers are evaluated from left to right, so the words are read as latitude,
        // longitude, altitude, heading and speed.
        ConnectedServer(cockpit).SendAircraftData({.Latitude = line.Number(),
                                                   .Longitude = line.Number(),
                                                   .AltitudeFeet = line.Number(),
                                                   .HeadingDegrees = line.Number(),
                                                   .GroundSpeedKnots = line.Number()});
    });
}
