/*
 * Empties choices in the shared selection state, and an applied approach's legs in the plan's
 * sources, without rebuilding the plan.
 */
#include "procedures/selection_state.h"

#include "flightplan/plan_sources.h"

// The temporal airport and the chosen parts stay.
void TerminalRouteState::DropTemporalChoice() {
    Temporal = {};
    Preview = {};
}

void ApproachState::DropPreviews() {
    TransitionPreview = {};
    FinalPreview = {};
}

void ApproachState::DropTemporalChoice() {
    Temporal = {};
    DropPreviews();
}

void ApproachState::DropAppliedChoice(PlanSources& sources) {
    Applied = {};
    Final = {};
    DropApproachLegs(sources);
}

void DropApproachLegs(PlanSources& sources) {
    sources.ApproachTransitionLegs.clear();
    sources.FinalApproachLegs.clear();
}
