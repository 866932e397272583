#pragma once

#include <vector>

#include "search/current_slot.h"

// "...Helper...": one gauge's access to the eight families of named slots. It fills point slots
// from its own identifier search, and runway slots from the shared runway search.
class SlotProperties : PropertyFamily {
public:
    SlotProperties(PropertyHandlers& handlers, NamedSlots& slots,
                   const std::vector<AnyPoint>& matchedIcaos,
                   const std::vector<RunwayRecord>& runwaySearchResult);

private:
    CurrentSlot<std::string> string_;
    CurrentSlot<int32_t> int_;
    CurrentSlot<RunwayRecord> runway_;
    CurrentSlot<Airport> airport_;
    CurrentSlot<Waypoint> waypoint_;
    CurrentSlot<Navaid> vor_;
    CurrentSlot<Navaid> ndb_;
    CurrentSlot<AnyPoint> commonPoint_;
};
