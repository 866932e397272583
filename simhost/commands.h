// The commands of the scenario language, by subject.
#pragma once

#include "simhost/cockpit.h"
#include "simhost/scenario.h"

// Modules, aircraft, time and navigation data.
void DefineHostCommands(Scenario& scenario, Cockpit& cockpit);

// Writing, checking and printing properties.
void DefinePropertyCommands(Scenario& scenario, Cockpit& cockpit);

// Placing elements, and checking and saving what they draw.
void DefineElementCommands(Scenario& scenario, Cockpit& cockpit);

// Flying along the host GPS's plan, and checking that plan and the autopilot's events.
void DefineFlightCommands(Scenario& scenario, Cockpit& cockpit);

// Aircraft data and weather, through the stand-in SimConnect library.
void DefineSimConnectCommands(Scenario& scenario, Cockpit& cockpit);
