#include "procedures/leg_preview.h"

#include <utility>

#include "legs/leg_distances.h"

LegPreview MakePreview(LegList legs) {
    LegPreview preview{.Legs = RemoveDuplicateLegs(std::move(legs))};
    preview.Distances = ComputeLegDistances(preview.Legs);
    preview.AccumulatedDistances = AccumulateLegDistances(preview.Distances);
    return preview;
}
