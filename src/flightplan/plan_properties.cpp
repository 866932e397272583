/*
 * Binds gauge properties to the plan manager. Reads are answered from the live plan and its
 * sources, while writes and triggers call the manager. An insertion takes two steps: its details
 * are first left in ordinary properties, then a write to the adding property collects them and
 * resets what it used. The handlers keep references, so the manager, the registry and the slots
 * must outlive them.
 */
#include "flightplan/plan_properties.h"

#include "flightplan/plan_rows.h"

namespace {

// Put back into the add index after each point inserted, so that an index meant for one point is
// not used again for the next.
constexpr double kAppendIndex = -100;

// Paired by position with FlightPlanTitle::Doubles. TakeNewTitle loops over the size of Doubles,
// so this list must be at least as long.
constexpr NumberProperty kNewTitleDoubles[] = {
    prop::FlightPlanAddTitleDoubleOne, prop::FlightPlanAddTitleDoubleTwo,
    prop::FlightPlanAddTitleDoubleThree, prop::FlightPlanAddTitleDoubleFour,
    prop::FlightPlanAddTitleDoubleFive};

void RegisterFigures(PropertyHandlers& handlers, FlightPlanManager& manager) {
    const PlanSources& sources = manager.Sources;
    // Holds the list by reference, so a read sees it as it is then, even before a rebuild has
    // turned it into rows.
    const auto onGetIsSet = [&](NumberProperty handle, const auto& list) {
        handlers.OnGet(handle, [&list] { return !list.empty(); });
    };
    onGetIsSet(prop::FlightPlanIsSidSet, sources.SidLegs);
    onGetIsSet(prop::FlightPlanIsRouteSet, sources.Routes);
    onGetIsSet(prop::FlightPlanIsStarSet, sources.StarLegs);
    // Looks at the transition alone: an approach with only final legs reads false here and true in
    // the next property.
    onGetIsSet(prop::FlightPlanIsApproachSet, sources.ApproachTransitionLegs);
    onGetIsSet(prop::FlightPlanIsFinalSet, sources.FinalApproachLegs);

    const FlightPlan& plan = manager.Plan();
    handlers.OnGet(prop::FlightPlanGetNumber, [&] { return plan.Rows.size(); });
    handlers.OnGet(prop::FlightPlanWholeDistance, [&] { return plan.WholeDistance; });
    handlers.OnGet(prop::FlightPlanRemainingWholeDistance,
                   [&] { return plan.RemainingWholeDistance; });
    handlers.OnGet(prop::FlightPlanActiveIndex, [&] { return plan.GetActiveIndex(); });
    handlers.OnGet(prop::FlightPlanIsOnApproach, [&] { return manager.Guide().IsOnApproach(); });
}

void RegisterControls(PropertyHandlers& handlers, PropertyRegistry& registry,
                      FlightPlanManager& manager) {
    handlers.OnGet(prop::FlightPlanExitHold, [&] { return manager.Guide().ExitHold; });
    handlers.OnSet(prop::FlightPlanExitHold,
                   [&](double value) { manager.Guide().ExitHold = value != 0; });
    handlers.OnSet(prop::FlightPlanKeepMode, [&](double value) {
        // Only an index of 1 turns the mode on; a 2 turns it off. The registry then gets the
        // resulting 0 or 1 in place of what was written.
        manager.KeepMode = ToIndex(value) == 1;
        registry.Set(prop::FlightPlanKeepMode, manager.KeepMode);
    });
    handlers.OnSet(prop::FlightPlanDirectToIndex,
                   [&](double index) { manager.DirectTo(ToIndex(index)); });
    handlers.OnTrigger(prop::FlightPlanSeekNearest, [&] { manager.SeekNearest(); });
}

// Uses up the properties that describe it.
FlightPlanTitle TakeNewTitle(PropertyRegistry& registry) {
    FlightPlanTitle title{.Name = FitToTextBuffer(registry.Get(prop::FlightPlanAddTitleName))};
    // Emptied so that a later title added without a name does not inherit this one.
    registry.Set(prop::FlightPlanAddTitleName, "");
    for (size_t index = 0; index < title.Doubles.size(); ++index) {
        title.Doubles[index] = registry.Get(kNewTitleDoubles[index]);
        registry.Set(kNewTitleDoubles[index], 0);
    }
    return title;
}

void RegisterEdits(PropertyHandlers& handlers, PropertyRegistry& registry,
                   FlightPlanManager& manager, const NamedSlots& slots) {
    handlers.OnSet(prop::FlightPlanAddFromFromCommonPoint, [&](const std::string& slot) {
        const CommonPoint* point = slots.FindCommonPoint(slot);
        // A cleared slot holds a nameless point at 0, 0, which nobody means to fly to.
        if (!point || point->Identifier.empty()) return;
        // The index is read at this moment, so a gauge must set it before it writes the slot.
        manager.InsertWaypoint(
            MakeFixRow(MakeWaypoint(Section::User, point->Identifier, point->Position, registry)),
            registry.GetIndex(prop::FlightPlanAddIndex));
        registry.Set(prop::FlightPlanAddIndex, kAppendIndex);
    });
    handlers.OnSet(prop::FlightPlanAddTitle, [&](double index) {
        manager.InsertWaypoint({.Title = TakeNewTitle(registry)}, ToIndex(index));
        registry.Set(prop::FlightPlanAddTitle, 0);
    });
    handlers.OnSet(prop::FlightPlanDelete, [&](double index) {
        // The property goes back to 0 only when the manager reports a deletion; otherwise it keeps
        // the index written.
        if (manager.DeleteWaypoint(ToIndex(index))) registry.Set(prop::FlightPlanDelete, 0);
    });
    handlers.OnTrigger(prop::FlightPlanClearTitles, [&] { manager.DeleteTitles(); });
}

}  // namespace

void RegisterPlanProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                            FlightPlanManager& manager, const NamedSlots& slots) {
    RegisterFigures(handlers, manager);
    RegisterControls(handlers, registry, manager);
    RegisterEdits(handlers, registry, manager, slots);
}
