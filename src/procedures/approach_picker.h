#pragma once

#include "procedures/list_view.h"
#include "procedures/picker.h"

class StarPicker;

// An approach is two procedures that the plan keeps apart: a final approach, which is chosen first,
// and one of the transitions that lead to it.
class ApproachPicker final : public Picker {
public:
    ApproachPicker(PropertyHandlers& handlers, const SelectionContext& context,
                   StarPicker& starPicker);

    void ForgetApplied() override;
    void ForgetTemporal() override;

private:
    std::string StarFilter() const;
    void ChooseFromList(const ApproachSelection* row);
    void ChooseTransition(const ProcedureSelection* row);
    void BuildFinalLegs();
    void PlaceFinalLegs(const LegList& transition);
    LegList ComputeApproachLegs(ProcedureType type, int32_t procedureId) const;
    LegList ComputeFinalLegs(const LegList& transition) const;
    void DropLegs();

    void ListNames() override;
    void ChooseByName(const std::string& name) override;
    void Apply() override;
    void ClearTemporal() override;
    void ClearApplied() override;
    void OnTemporalAirportSet() override;
    void DropWrittenNames() override;

    ApproachState& approach_;
    const StarState& star_;
    StarPicker& starPicker_;
    ListView<ApproachSelection> approaches_;
    ListView<ProcedureSelection> transitions_;
};
