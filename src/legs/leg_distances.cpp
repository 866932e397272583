/*
 * Thins a leg list and measures it, in functions that share no state. Distances match legs by
 * index, so they hold only for the list they were computed from.
 */
#include "legs/leg_distances.h"

#include <algorithm>
#include <numeric>

#include "geo/geodesy.h"

namespace {

// These end where they began, yet they have to be flown.
bool IsCircuit(const WaypointType& leg) {
    return leg.Code == LegCode::HF || leg.Code == LegCode::HA || leg.Code == LegCode::HM ||
           leg.Code == LegCode::PI;
}

}  // namespace

LegList RemoveDuplicateLegs(LegList legs) {
    // A leg is compared with the last one kept, so a run of repeats shrinks to its first. Legs
    // without a point are never repeats.
    const auto repeats = [](const auto& kept, const auto& leg) {
        return !IsCircuit(*leg) && leg->GetPoint() && leg->GetPoint() == kept->GetPoint() &&
               leg->GetLabel() == kept->GetLabel() && leg->FirstAltitude == kept->FirstAltitude &&
               leg->FirstSpeed == kept->FirstSpeed;
    };
    legs.erase(std::unique(legs.begin(), legs.end(), repeats), legs.end());
    return legs;
}

std::vector<double> ComputeLegDistances(const LegList& legs) {
    std::vector<double> distances;
    std::optional<PointLatLon> reference;
    for (const auto& leg : legs) {
        const std::optional<PointLatLon>& point = leg->GetPoint();
        distances.push_back(reference && point ? DistanceNm(*reference, *point) : 0);
        // A leg without a point leaves the reference alone: for A, no point, and B 4 miles from A,
        // the result is 0, 0, 4.
        if (point) reference = point;
    }
    return distances;
}

std::vector<double> AccumulateLegDistances(std::vector<double> distances) {
    std::partial_sum(distances.begin(), distances.end(), distances.begin());
    return distances;
}
