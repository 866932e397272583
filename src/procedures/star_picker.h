#pragma once

#include "procedures/terminal_route_picker.h"

// The runway transition of a STAR follows the runway of the approach. In runway mode it is the
// other way round: the pilot chooses it from a list, and it narrows the list of approaches.
class StarPicker final : public TerminalRoutePicker {
public:
    StarPicker(PropertyHandlers& handlers, const SelectionContext& context);

    bool IsRunwayMode() const { return registry_.Get(prop::StarUseRunwayMode) > 0; }
    bool IsAutoFilterOff() const { return registry_.Get(prop::ProcedureDisableAutoFilter) > 0; }

    // Keeps the STAR in step with a final approach that has just been chosen, in manual or in
    // automatic approach mode.
    void FollowApproach(int32_t airportId, const std::string& runway, bool manualApproach);

    // In manual approach mode the plan's STAR follows no preview, only an approach that enters the
    // plan. It follows from its own parts, whatever has been browsed since. One of runway parts
    // only follows only to a runway that it has a part for.
    void FollowAppliedApproach(const std::string& runway);

private:
    bool IsApplied(const ChosenParts& parts) const;
    ChosenParts* PlanParts();
    bool IsApproachManual() const { return registry_.Get(prop::ApproachManualMode) > 0; }
    std::string RunwayFilter() const;
    void ChooseForRunway(const std::string& name, const std::string& runway);
    static void DropStaleRunwayName(ProcedureNames& names, const ChosenParts& parts);
    void ChooseAgain(const std::string& name, const std::string& runway);
    LegList ComputeStarLegs(const ChosenParts& parts, const Airport& airport) const;
    void RecomputeAppliedLegs(const ChosenParts& parts);
    void GiveUp(bool manualApproach);

    void ListNames() override;
    void Choose(const std::string& name) override;
    LegList ComputePartLegs(const Airport& airport) const override;
    void Apply() override;
    void OnTemporalAirportSet() override;

    StarState& star_;
    ApproachState& approach_;
    ListView<ProcedurePart> runways_;
};
