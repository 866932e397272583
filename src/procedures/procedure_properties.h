#pragma once

#include "procedures/airport_suggestions.h"
#include "procedures/approach_picker.h"
#include "procedures/sid_picker.h"
#include "procedures/star_picker.h"

// All of procedure selection for one gauge: the three pickers, and the writes that reach across
// them because they change an airport of the plan.
class ProcedureProperties : PropertyFamily {
public:
    ProcedureProperties(PropertyHandlers& handlers, const SelectionContext& context);

    // Empties the plan, and forgets what was chosen for it.
    void ClearPlan();

private:
    void SetDeparture(const std::string& slot);
    void SetDestination(const std::string& slot);
    void SetPlanAirport(Airport& airport, Section section, const std::string& slot);

    SelectionContext context_;
    SidPicker sid_;
    StarPicker star_;
    ApproachPicker approach_;
    AirportSuggestions suggestions_;
};
