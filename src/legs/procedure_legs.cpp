/*
 * Builds a section's legs in two passes. The first makes each leg from its own record, with
 * whatever position it can find alone. The second connects them in order, passing along one
 * LegNeighbours that carries the previous leg, the last known point and the last stated altitude.
 * Each Connect relies on the legs before it being finished and on the next one being constructed.
 */
#include "legs/procedure_legs.h"

#include "legs/arc_legs.h"
#include "legs/from_fix_legs.h"
#include "legs/intercept_legs.h"
#include "legs/leg_context.h"
#include "legs/leg_neighbours.h"
#include "legs/open_legs.h"
#include "legs/real_position.h"
#include "legs/reversal_legs.h"
#include "legs/straight_legs.h"
#include "legs/turning_legs.h"

namespace {

template <typename Leg>
std::unique_ptr<WaypointType> Make(const LegRecord& record, const LegContext& context) {
    return std::make_unique<Leg>(record, context);
}

// Null for a number that is no leg code.
std::unique_ptr<WaypointType> MakeLeg(const LegRecord& record, const LegContext& context) {
    // Without a default case, compilers can warn when LegCode gains a value that is not handled
    // here.
    switch (record.Code) {
        case LegCode::AF: return Make<WTArcToAFix>(record, context);
        case LegCode::CA: return Make<WTCourseToAnAltitude>(record, context);
        case LegCode::CD: return Make<WTCourseToADmeDistance>(record, context);
        case LegCode::CI: return Make<WTCourseToInterceptNextLeg>(record, context);
        case LegCode::CF: return Make<WTCourseToAFix>(record, context);
        case LegCode::CR: return Make<WTCourseToARadial>(record, context);
        case LegCode::DF: return Make<WTDirectToAFix>(record, context);
        case LegCode::FA: return Make<WTCourseFromAFixToAnAltitude>(record, context);
        case LegCode::FC: return Make<WTCourseFromAFixToAnAlongTrackDistance>(record, context);
        case LegCode::FD: return Make<WTCourseFromAFixToADmeDistance>(record, context);
        case LegCode::FM: return Make<WTCourseFromAFixToAManualTermination>(record, context);
        case LegCode::IF: return Make<WTInitialFix>(record, context);
        case LegCode::PI: return Make<WTProcedureTurn>(record, context);
        case LegCode::RF: return Make<WTRadiusToAFix>(record, context);
        case LegCode::TF: return Make<WTTrackToAFix>(record, context);
        case LegCode::VA: return Make<WTHeadingToAnAltitude>(record, context);
        case LegCode::VD: return Make<WTHeadingToADmeDistance>(record, context);
        case LegCode::VI: return Make<WTHeadingToInterceptNextLeg>(record, context);
        case LegCode::VM: return Make<WTHeadingToAManualTermination>(record, context);
        case LegCode::VR: return Make<WTHeadingToARadial>(record, context);
        case LegCode::HF: return Make<WTHoldAtAFix>(record, context);
        case LegCode::HA: return Make<WTHoldAtAFixToAnAltitude>(record, context);
        case LegCode::HM: return Make<WTHoldAtAFixToAManualTermination>(record, context);
    }
    return nullptr;
}

}  // namespace

LegList ComputeProcedureLegs(const std::vector<LegRecord>& records, const Airport& airport,
                             const SectionStart& start, SqliteDatabase& database,
                             const PropertyRegistry& registry, Diagnostics& diagnostics) {
    // The context lives only for this call while the legs are returned, so a leg must copy what it
    // needs and not keep a reference to it.
    const LegContext context(ReadLegSettings(registry), airport, database, diagnostics);

    std::vector<std::shared_ptr<WaypointType>> legs;
    for (const LegRecord& record : records) {
        // A null leg is not stored, so the legs on both sides of it become neighbours.
        if (auto leg = MakeLeg(record, context)) legs.push_back(std::move(leg));
    }

    LegNeighbours neighbours{.Start = IfReal(start.Position), .StartTrack = start.Track};
    if (!legs.empty()) legs.front()->SetSectionStart({neighbours.Start, start.Altitude});
    // A start of 0, 0 counts as none, and LastKnown then begins at the airport.
    neighbours.LastKnown = neighbours.Start.value_or(airport.Position);
    neighbours.LastAltitude = start.Altitude;
    for (size_t i = 0; i < legs.size(); ++i) {
        neighbours.Next = i + 1 < legs.size() ? legs[i + 1].get() : nullptr;
        legs[i]->Connect(neighbours, context);
        neighbours.Previous = legs[i].get();
        // This has to follow Connect, which may set the point. A leg without one leaves LastKnown
        // where it was.
        neighbours.LastKnown = legs[i]->GetPoint().value_or(neighbours.LastKnown);
        // An altitude of 0 means that none is stated. With 3000, 0 and 5000, the third leg still
        // connects with 3000, and 5000 counts from the fourth on.
        if (legs[i]->FirstAltitude != 0) neighbours.LastAltitude = legs[i]->FirstAltitude;
    }
    return {legs.begin(), legs.end()};
}
