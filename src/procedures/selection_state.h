// What has been listed and chosen of the SIDs, STARs and approaches. All gauges share it.
//
// In automatic mode a choice goes straight into the flight plan. In manual mode it is "temporal":
// it fills a preview, until it is applied. The lists and the chosen records serve both modes.
#pragma once

#include <string>
#include <vector>

#include "navdb/procedure_queries.h"
#include "procedures/leg_preview.h"

struct PlanSources;

// Empty for what has not been chosen.
struct ProcedureNames {
    std::string Name;
    std::string Transition;
    std::string Runway;
    std::string Type;  // of an approach, such as "ILS"
};

struct PickerState {
    Airport TemporalAirport;  // there is none while the identifier is empty
    ProcedureNames Applied;
    ProcedureNames Temporal;
};

// The SID or STAR that was last chosen, and those of its parts that are to be flown.
struct ChosenParts {
    int32_t AirportId = 0;
    std::string IdCode;
    ProcedurePart Transition;
    ProcedurePart CommonRoute;
    ProcedurePart RunwayTransition;
};

// SIDs and STARs are the terminal routes.
struct TerminalRouteState : PickerState {
    std::vector<std::string> NameList;
    std::vector<ProcedurePart> TransitionList;
    ChosenParts Parts;
    LegPreview Preview;

    void DropTemporalChoice();
};

struct SidState : TerminalRouteState {
    std::vector<RunwayRecord> RunwayList;
    RunwayRecord Runway;  // chosen whether or not the SID has a part for it; none without IdCode
};

struct StarState : TerminalRouteState {
    std::vector<ProcedurePart> RunwayList;
    ChosenParts AppliedParts;  // in manual mode, those of the plan's STAR
};

struct ApproachState : PickerState {
    std::vector<ApproachSelection> ApproachList;
    std::vector<ProcedureSelection> TransitionList;
    ApproachSelection Final;
    LegPreview TransitionPreview;
    LegPreview FinalPreview;
    int32_t PreviewMapFixIndex = 0;  // where in FinalPreview the missed approach begins

    void DropPreviews();
    void DropTemporalChoice();
    void DropAppliedChoice(PlanSources& sources);
};

void DropApproachLegs(PlanSources& sources);

struct SelectionState {
    SidState Sid;
    StarState Star;
    ApproachState Approach;
};
