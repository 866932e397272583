/*
 * Leaves out at most the STAR's last leg, judged by its code and the label of the leg before it.
 */
#include "flightplan/plan_sources.h"

size_t CountStarLegsFlown(const LegList& star, const WaypointType* approach) {
    const size_t count = star.size();
    if (count < 2 || !approach) return count;
    const LegCode closing = star.back()->Code;
    const bool givesWay = (closing == LegCode::VM || closing == LegCode::FM) &&
                          star[count - 2]->GetLabel() == approach->GetLabel();
    return givesWay ? count - 1 : count;
}
