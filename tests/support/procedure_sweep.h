#pragma once

#include <functional>
#include <string>

#include "simhost/gauge.h"

// Fills a slot of the airport's own name, and writes that name to the property.
void SetAirport(Gauge& gauge, const std::string& property, const std::string& airport);

// Applies every part of every procedure of an airport, with nothing else in the plan, and calls
// `onPlan` with the name of each choice. The airport's slot is the current one meanwhile.
void SweepProcedures(Gauge& gauge, const std::string& airport,
                     const std::function<void(const std::string& choice)>& onPlan);
