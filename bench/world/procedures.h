#pragma once

#include <string>

#include "bench/world/airfield.h"

// Header lines of each kind: a SID or STAR has one for each of its parts.
struct ProcedureCounts {
    int Sids = 0;
    int Stars = 0;
    int ApproachTransitions = 0;
    int Finals = 0;
};

std::string ProcedureFile(const Airfield& airfield, ProcedureCounts counts, Atlas& atlas,
                          Dice& dice);
