/*
 * Lets a gauge fill, copy, clear and read its current slot in each family. The constructor ties
 * every CurrentSlot to its map in the shared NamedSlots and to the property that names the slot,
 * then registers the writes, then the reads of single fields. Point and runway slots are filled by
 * index from search results held by reference, so an index counts in the latest search, while the
 * slot keeps a copy that later searches leave alone.
 */
#include "search/slot_properties.h"

#include "platform/numbers.h"
#include "search/slot_fields.h"

namespace {

// Reading a text or an integer creates its slot, as writing does.
void RegisterStringSlot(PropertyHandlers& handlers, CurrentSlot<std::string>& slot) {
    handlers.OnSet(prop::StringHelperCurrentString,
                   [&](const std::string& text) { slot.Store(text); });
    slot.OnGet(prop::StringHelperCurrentString, [&] {
        // Null means that there is no slot to read or create, and the gauge gets the marker text
        // instead.
        const std::string* text = slot.FindOrCreate();
        return text ? *text : "Invalid Key";
    });
    slot.Publish(prop::StringHelperCurrentStringSize,
                 [](const std::string& text) { return text.size(); });
    slot.CopyFromSlotNamedBy(prop::StringHelperSetFromStringHelper);
}

void RegisterIntSlot(PropertyHandlers& handlers, CurrentSlot<int32_t>& slot) {
    handlers.OnSet(prop::IntHelperCurrentInt, [&](double value) { slot.Store(ToIndex(value)); });
    handlers.OnGet(prop::IntHelperCurrentInt, [&] {
        // A new slot starts at 0, so a first read gives the same answer as having no slot at all.
        const int32_t* value = slot.FindOrCreate();
        return value ? *value : 0;
    });
    slot.CopyFromSlotNamedBy(prop::IntHelperSetFromIntHelper);
}

void RegisterRunwaySlot(PropertyHandlers& handlers, CurrentSlot<RunwayRecord>& slot,
                        const std::vector<RunwayRecord>& found) {
    handlers.OnSet(prop::RunwayHelperSetFromRunwaySearch, [&](double index) {
        // Without a runway at the index a blank record is stored, so that none from an earlier
        // search lingers in the slot.
        const RunwayRecord* runway = GetAtOrNull(found, ToIndex(index));
        slot.Store(runway ? *runway : RunwayRecord());
    });
    // This clears the current slot, whereas the point families clear the slot whose name is
    // written.
    handlers.OnTrigger(prop::RunwayHelperCurrentClear, [&] { slot.Reset(); });
    slot.CopyFromSlotNamedBy(prop::RunwayHelperSetFromRunwayHelper);
}

// A family whose slots hold one kind of point.
struct PointFamily {
    // The letter that a match must carry as its Type. VORs and NDBs are both Navaid records, so
    // the letter is what keeps one kind out of the other's slots.
    const char* Type;
    NumberProperty Fill;
    TextProperty Copy;
    TextProperty Clear;
};

constexpr PointFamily kAirportFamily{"A", prop::AirportHelperSetFromIcaoSearch,
                                     prop::AirportHelperSetFromAirportHelper,
                                     prop::AirportHelperClear};
constexpr PointFamily kWaypointFamily{"W", prop::WaypointHelperSetFromIcaoSearch,
                                      prop::WaypointHelperSetFromWaypointHelper,
                                      prop::WaypointHelperClear};
constexpr PointFamily kVorFamily{"V", prop::VorHelperSetFromIcaoSearch,
                                 prop::VorHelperSetFromVorHelper, prop::VorHelperClear};
constexpr PointFamily kNdbFamily{"N", prop::NdbHelperSetFromIcaoSearch,
                                 prop::NdbHelperSetFromNdbHelper, prop::NdbHelperClear};

template <typename Point>
void RegisterPointSlot(PropertyHandlers& handlers, CurrentSlot<Point>& slot,
                       const PointFamily& family, const std::vector<AnyPoint>& matches) {
    handlers.OnSet(family.Fill, [&](double index) {
        // The slot comes first, so it exists afterwards even when the match is missing or of
        // another kind.
        Point* point = slot.FindOrCreate();
        if (!point) return;
        // A match of another kind leaves the slot as it is.
        const AnyPoint* match = GetAtOrNull(matches, ToIndex(index));
        // Suppose the search found an airport at 0 and a VOR at 1. For an airport slot, writing 0
        // copies the airport, 1 changes nothing, and 2 empties the slot.
        if (!match) {
            *point = {};
        } else if (AsCommonPoint(*match).Type == family.Type) {
            *point = std::get<Point>(*match);
        }
    });
    slot.CopyFromSlotNamedBy(family.Copy);
    slot.ClearSlotNamedBy(family.Clear);
}

// Unlike the other slots, a common-point slot does not come into being without a point to hold.
template <typename Point>
void StoreOrReset(CurrentSlot<AnyPoint>& slot, const Point* point) {
    if (point) {
        slot.Store(*point);
    } else {
        slot.Reset();
    }
}

void RegisterCommonPointSlot(PropertyHandlers& handlers, CurrentSlot<AnyPoint>& slot,
                             const NamedSlots& slots, const std::vector<AnyPoint>& matches) {
    handlers.OnSet(prop::CommonPointHelperSetFromIcaoSearch,
                   [&](double index) { StoreOrReset(slot, GetAtOrNull(matches, ToIndex(index))); });
    handlers.OnSet(prop::CommonPointHelperSetFromCommonPoint, [&](const std::string& name) {
        const AnyPoint* source = slots.CommonPointHelper.Find(name);
        // A named slot that holds a point is copied, and one that was never created resets the
        // current slot. One that exists but was cleared leaves the current slot as it is.
        const bool cleared = source && AsCommonPoint(*source).Type.empty();
        if (!name.empty() && !cleared) StoreOrReset(slot, source);
    });
    // Here a cleared source is not singled out: an emptied airport slot is copied as an empty
    // airport, while a name that was never used resets the current slot.
    const auto copyFrom = [&](TextProperty property, const auto& family) {
        handlers.OnSet(property, [&slot, &family](const std::string& name) {
            if (!name.empty()) StoreOrReset(slot, family.Find(name));
        });
    };
    copyFrom(prop::CommonPointHelperSetFromAirport, slots.AirportHelper);
    copyFrom(prop::CommonPointHelperSetFromWaypoint, slots.WaypointHelper);
    copyFrom(prop::CommonPointHelperSetFromVor, slots.VorHelper);
    copyFrom(prop::CommonPointHelperSetFromNdb, slots.NdbHelper);
    slot.ClearSlotNamedBy(prop::CommonPointHelperClear);
}

}  // namespace

// The handlers keep references to the members, so this object must stay at its address for as long
// as they can run. The named slots and both result vectors must live that long too.
SlotProperties::SlotProperties(PropertyHandlers& handlers, NamedSlots& slots,
                               const std::vector<AnyPoint>& matchedIcaos,
                               const std::vector<RunwayRecord>& runwaySearchResult)
    : string_(handlers, slots.StringHelper, prop::StringHelperCurrentName),
      int_(handlers, slots.IntHelper, prop::IntHelperCurrentName),
      runway_(handlers, slots.RunwayHelper, prop::RunwayHelperName),
      airport_(handlers, slots.AirportHelper, prop::AirportHelperCurrentName),
      waypoint_(handlers, slots.WaypointHelper, prop::WaypointHelperCurrentName),
      vor_(handlers, slots.VorHelper, prop::VorHelperCurrentName),
      ndb_(handlers, slots.NdbHelper, prop::NdbHelperCurrentName),
      commonPoint_(handlers, slots.CommonPointHelper, prop::CommonPointHelperCurrentName) {
    RegisterStringSlot(handlers, string_);
    RegisterIntSlot(handlers, int_);
    RegisterRunwaySlot(handlers, runway_, runwaySearchResult);
    RegisterPointSlot(handlers, airport_, kAirportFamily, matchedIcaos);
    RegisterPointSlot(handlers, waypoint_, kWaypointFamily, matchedIcaos);
    RegisterPointSlot(handlers, vor_, kVorFamily, matchedIcaos);
    RegisterPointSlot(handlers, ndb_, kNdbFamily, matchedIcaos);
    RegisterCommonPointSlot(handlers, commonPoint_, slots, matchedIcaos);

    // Strings and integers do not appear here, since a slot with a single value has no fields to
    // publish.
    PublishRunwayFields(runway_);
    PublishAirportFields(airport_);
    PublishWaypointFields(waypoint_);
    PublishVorFields(vor_);
    PublishNdbFields(ndb_);
    PublishCommonPointFields(commonPoint_);
}
