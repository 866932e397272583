#pragma once

class PropertyHandlers;
class PropertyRegistry;
struct SelectionState;

// The legs of the temporal SID, STAR and approach, one at a time.
void RegisterPreviewProperties(PropertyHandlers& handlers, const PropertyRegistry& registry,
                               const SelectionState& selection);
