#pragma once

#include "flightplan/section.h"
#include "legs/procedure_legs.h"

struct PlanSources;

SectionStart StartAtAirport(const Airport& airport);
SectionStart StartAtRunway(const RunwayRecord& runway);  // at its threshold

// The last known position of the plan before a section. Legs without a point are passed over, and
// there is no position at all when not even the departure airport is known. The STAR's legs are
// those flown before an approach whose first leg is `approach` (see CountStarLegsFlown).
SectionStart GetSectionStartPoint(const PlanSources& sources, Section section,
                                  const WaypointType* approach = nullptr);

// Where the legs take the aircraft: the last point that they know, and the track flown there when
// that is the last leg's. None when no leg has a point.
std::optional<SectionStart> GetSectionEnd(const LegList& legs);
