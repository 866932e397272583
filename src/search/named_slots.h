#pragma once

#include <string>
#include <unordered_map>

#include "navdb/any_point.h"

// Values under names that the gauges choose. Case counts, and the empty name is never a slot.
template <typename Value>
class NamedSlotMap {
public:
    // Null when there is no such slot.
    const Value* Find(const std::string& name) const {
        const auto found = slots_.find(name);
        return found == slots_.end() ? nullptr : &found->second;
    }

    // Null for the empty name.
    Value* FindOrCreate(const std::string& name) { return name.empty() ? nullptr : &slots_[name]; }

    // Empties the slot, if there is one, and keeps its name.
    void Reset(const std::string& name) {
        if (slots_.contains(name)) slots_[name] = Value{};
    }

private:
    std::unordered_map<std::string, Value> slots_;
};

// XML gauges cannot keep a record or pass one to each other, so they park it here. They also hand
// an airport or a fix to the flight plan by the name of its slot.
struct NamedSlots {
    NamedSlotMap<std::string> StringHelper;
    NamedSlotMap<int32_t> IntHelper;
    NamedSlotMap<RunwayRecord> RunwayHelper;
    NamedSlotMap<Airport> AirportHelper;
    NamedSlotMap<Waypoint> WaypointHelper;
    NamedSlotMap<Navaid> VorHelper;
    NamedSlotMap<Navaid> NdbHelper;
    NamedSlotMap<AnyPoint> CommonPointHelper;

    // Null when that common-point slot has never held a point. A cleared one holds an empty point.
    const CommonPoint* FindCommonPoint(const std::string& name) const {
        const AnyPoint* point = CommonPointHelper.Find(name);
        return point ? &AsCommonPoint(*point) : nullptr;
    }
};
