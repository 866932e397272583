/*
 * Pairs legs with their distances and running totals; MakePreview drops repeated legs first, so
 * that all three lists match.
 */
#include "procedures/leg_preview.h"

#include <utility>

#include "legs/leg_distances.h"

LegPreview MakePreview(LegList legs) {
    return MeasurePreview(RemoveDuplicateLegs(std::move(legs)));
}

LegPreview MeasurePreview(LegList legs) {
    LegPreview preview{.Legs = std::move(legs)};
    preview.Distances = ComputeLegDistances(preview.Legs);
    preview.AccumulatedDistances = AccumulateLegDistances(preview.Distances);
    return preview;
}
