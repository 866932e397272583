#pragma once

#include <vector>

#include "legs/waypoint_type.h"

// The legs of a temporal choice, as a page shows them before they are applied. The three lists are
// equally long.
struct LegPreview {
    LegList Legs;
    std::vector<double> Distances;
    std::vector<double> AccumulatedDistances;
};

LegPreview MakePreview(LegList legs);

// The distances of legs that have no repeats.
LegPreview MeasurePreview(LegList legs);
