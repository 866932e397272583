#pragma once

#include "procedures/list_view.h"
#include "procedures/picker.h"

struct TerminalRouteFamily {
    ProcedureType Type;
    LegList PlanSources::*AppliedLegs;

    NumberProperty NameIndex;
    NumberProperty NameNumber;
    TextProperty CurrentName;
    NumberProperty ChooseName;

    NumberProperty TransitionIndex;
    NumberProperty TransitionNumber;
    TextProperty CurrentTransition;
    NumberProperty ChooseTransition;
};

// What choosing a SID and choosing a STAR have in common: a name, and up to three of its parts.
class TerminalRoutePicker : public Picker {
public:
    void ForgetApplied() override;
    void ForgetTemporal() override;

protected:
    TerminalRoutePicker(PropertyHandlers& handlers, const SelectionContext& context,
                        const PickerFamily& family, const TerminalRouteFamily& route,
                        TerminalRouteState& state);
    ~TerminalRoutePicker() = default;

    // Goes on from ChooseByName when there is a name and an airport.
    virtual void Choose(const std::string& name) = 0;

    // Those of the chosen parts.
    virtual LegList ComputePartLegs(const Airport& airport) const = 0;

    // Those with a part for the runway, if there are any.
    void FillNameList(const std::string& runway);

    // Lists the transitions of a procedure, and takes its common route and its part for the runway,
    // if one is given. The parts of any other procedure go.
    void TakeProcedure(const std::string& name, const std::string& runway);

    // Chooses a row of a list as one of the parts. Outside the list the part goes, and all legs.
    void ChoosePart(const ProcedurePart* row, ProcedurePart ChosenParts::*part,
                    std::string ProcedureNames::*name);

    void BuildLegs();
    LegList& AppliedLegs() { return plan_.Sources.*route_.AppliedLegs; }

private:
    void ChooseByName(const std::string& name) override;
    void ClearTemporal() override;
    void ClearApplied() override;

    const TerminalRouteFamily& route_;
    TerminalRouteState& state_;
    ListView<std::string> names_;
    ListView<ProcedurePart> transitions_;
};
