#pragma once

#include <functional>

#include "flightplan/section.h"
#include "procedures/selection_state.h"

// The same legs worked out again from another start.
using LegRecomputer = std::function<LegList(const LegList& legs, const SectionStart& start)>;

// Each of the plan's STAR, approach transition and final approach begins where the section before
// it ends, and its first leg turns from the track flown there. After a change before them, those
// from `first` on are worked out again from their own records, in flight order. A preview that
// holds the same legs as the plan, as it does once applied, goes on holding them.
void WorkOutSectionsFrom(Section first, PlanSources& sources, SelectionState& selection,
                         const LegRecomputer& recompute);
