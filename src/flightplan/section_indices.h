#pragma once

#include <cstdint>
#include <span>

#include "flightplan/flight_plan.h"
#include "properties/property_registry.h"

constexpr int32_t kNoRow = -1;

struct SectionRows {
    int32_t First = kNoRow;
    int32_t Last = kNoRow;
};

SectionRows FindSection(std::span<const FlightPlanElement> rows, Section section);

// Tells the gauges where each section begins and ends.
void PublishSectionIndices(const FlightPlan& plan, PropertyRegistry& registry);
