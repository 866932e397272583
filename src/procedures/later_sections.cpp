/*
 * Recomputes the legs of the STAR, the approach transition and the final approach in that order,
 * inside the plan's sources. Each step reads its start from what the step before has just stored,
 * so the order must stay.
 */
#include "procedures/later_sections.h"

#include "flightplan/plan_sources.h"
#include "procedures/section_start.h"

namespace {

void WorkOut(LegList& legs, LegPreview& preview, const SectionStart& start,
             const LegRecomputer& recompute) {
    if (legs.empty()) return;
    // Compared before the legs are replaced, as afterwards an applied preview could not be told
    // from a different choice.
    const bool previewed = preview.Legs == legs;
    legs = recompute(legs, start);
    // The same legs, already without repeats, so that the missed approach begins where it did.
    if (previewed) preview = MeasurePreview(legs);
}

}  // namespace

void WorkOutSectionsFrom(Section first, PlanSources& sources, SelectionState& selection,
                         const LegRecomputer& recompute) {
    if (first <= Section::Star) {
        WorkOut(sources.StarLegs, selection.Star.Preview,
                GetSectionStartPoint(sources, Section::Star), recompute);
    }
    const LegList& transition = sources.ApproachTransitionLegs;
    // The start depends on the first leg, so an empty transition must be skipped before that leg
    // is read.
    if (first <= Section::ApproachTransition && !transition.empty()) {
        WorkOut(sources.ApproachTransitionLegs, selection.Approach.TransitionPreview,
                GetSectionStartPoint(sources, Section::ApproachTransition, transition[0].get()),
                recompute);
    }
    const LegList& final = sources.FinalApproachLegs;
    if (first <= Section::FinalApproach && !final.empty()) {
        // The fallback start is worked out even when the transition has an end, so it too needs a
        // first leg in the final approach.
        const SectionStart start = GetSectionEnd(transition)
                                       .value_or(GetSectionStartPoint(
                                           sources, Section::ApproachTransition, final[0].get()));
        WorkOut(sources.FinalApproachLegs, selection.Approach.FinalPreview, start, recompute);
    }
}
