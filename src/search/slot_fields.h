// The properties through which a gauge reads the record in its current slot, one for each field.
#pragma once

#include "search/current_slot.h"

void PublishRunwayFields(CurrentSlot<RunwayRecord>& slot);
void PublishAirportFields(CurrentSlot<Airport>& slot);
void PublishWaypointFields(CurrentSlot<Waypoint>& slot);
void PublishVorFields(CurrentSlot<Navaid>& slot);
void PublishNdbFields(CurrentSlot<Navaid>& slot);
void PublishCommonPointFields(CurrentSlot<AnyPoint>& slot);
