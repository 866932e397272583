/*
 * Finds the first and last row of each section by the mark that its waypoints carry, and publishes
 * both through a table that pairs sections with properties. The indices go stale when rows are
 * inserted or deleted, so they must then be published again.
 */
#include "flightplan/section_indices.h"

#include <optional>

namespace {

struct IndexProperties {
    Section Of;
    NumberProperty First;
    // Unset for the airports, which publish a single index.
    std::optional<NumberProperty> Last;
};

constexpr IndexProperties kIndexProperties[] = {
    {Section::Departure, prop::FlightPlanAirportFromIndex, std::nullopt},
    {Section::Sid, prop::FlightPlanFirstSidIndex, prop::FlightPlanLastSidIndex},
    {Section::Route, prop::FlightPlanFirstRouteIndex, prop::FlightPlanLastRouteIndex},
    {Section::Star, prop::FlightPlanFirstStarIndex, prop::FlightPlanLastStarIndex},
    {Section::ApproachTransition, prop::FlightPlanFirstApproachIndex,
     prop::FlightPlanLastApproachIndex},
    {Section::FinalApproach, prop::FlightPlanFirstFinalIndex, prop::FlightPlanLastFinalIndex},
    {Section::Destination, prop::FlightPlanAirportToIndex, std::nullopt},
    {Section::MissedApproach, prop::FlightPlanFirstFinalFrustratedIndex,
     prop::FlightPlanLastFinalFrustratedIndex},
};

}  // namespace

SectionRows FindSection(std::span<const FlightPlanElement> rows, Section section) {
    SectionRows found;
    for (int32_t index = 0; index < std::ssize(rows); ++index) {
        const std::optional<FlightPlanWaypoint>& waypoint = rows[index].Waypoint;
        // Titles and rows of other sections are passed over, not taken as an end: SID rows at 1
        // and 3 with a user row at 2 give 1 and 3.
        if (!waypoint || waypoint->CreatedBy != section) continue;
        if (found.First == kNoRow) found.First = index;
        found.Last = index;
    }
    return found;
}

void PublishSectionIndices(const FlightPlan& plan, PropertyRegistry& registry) {
    for (const IndexProperties& properties : kIndexProperties) {
        const SectionRows rows = FindSection(plan.Rows, properties.Of);
        // A section without rows publishes kNoRow, which overwrites an index left from an earlier
        // plan.
        registry.Set(properties.First, rows.First);
        if (properties.Last) registry.Set(*properties.Last, rows.Last);
    }
}
