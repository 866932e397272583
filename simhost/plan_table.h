#pragma once

#include <string>

#include "simhost/gauge.h"

// The flight plan as the legs page of a flight computer would list it, read through the gauge.
std::string FormatPlanTable(Gauge& gauge);
