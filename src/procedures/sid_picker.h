#pragma once

#include "procedures/terminal_route_picker.h"

// The runway and the SID may be chosen in either order, and each narrows the other's list.
class SidPicker final : public TerminalRoutePicker {
public:
    SidPicker(PropertyHandlers& handlers, const SelectionContext& context);

    void ForgetApplied() override;

private:
    void ListRunways();
    void ChooseRunway(const RunwayRecord* runway);

    void ListNames() override;
    void Choose(const std::string& name) override;
    LegList ComputePartLegs(const Airport& airport) const override;
    void Apply() override;

    SidState& sid_;
    ListView<RunwayRecord> runways_;
};
