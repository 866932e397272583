#pragma once

#include <string>

#include "bench/world/atlas.h"

// ats.txt, with every airway stored once in each direction, so both counts are even.
std::string AirwaysFile(int airways, int segments, Atlas& atlas, Dice& dice);
