/*
 * Offers a HostGps to gauge modules as numbered properties, and does the flat-chart arithmetic for
 * positions. A panel callback makes aircraft callbacks, which make gauge callbacks, and each holds
 * a reference to the same HostGps, so that object must outlive them. A caller first turns a
 * property name into an id through the panel, then reads or writes by that id through a gauge
 * callback.
 */
#include "simhost/host_gps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/numbers.h"

namespace {

constexpr double kMilesPerDegree = 60;
constexpr double kRadians = std::numbers::pi / 180;

double DegreesEast(HostPosition from, HostPosition to) {
    // The remainder picks the shorter way round: from 179 to -179 the difference of -358 becomes
    // 2, so a leg across the date line stays short.
    return std::remainder(to.Longitude - from.Longitude, 360);
}

double MilesEast(HostPosition from, HostPosition to) {
    // Meridians close up towards the poles, so a degree east is scaled by the cosine of the mean
    // latitude: at 60 degrees it is 30 miles.
    const double middle = (from.Latitude + to.Latitude) / 2;
    return DegreesEast(from, to) * kMilesPerDegree * std::cos(middle * kRadians);
}

double MilesNorth(HostPosition from, HostPosition to) {
    return (to.Latitude - from.Latitude) * kMilesPerDegree;
}

// A property's id is its place here.
enum class Id { Direct, Delete, NewLatitude, NewLongitude, Add, Active, Count, Index, Heading };
// The order must match Id, because a name's position here is the id handed out.
constexpr const char* kNames[] = {
    "FlightPlanDirectToDestination",
    "FlightPlanDeleteWaypoint",
    "FlightPlanNewWaypointLatitude",
    "FlightPlanNewWaypointLongitude",
    "FlightPlanAddWaypoint",
    "FlightPlanActiveWaypoint",
    "FlightPlanWaypointsNumber",
    "FlightPlanWaypointIndex",
    "FlightPlanWaypointMagneticHeading",
};

// Gauge callbacks share the plan, the active leg and the selected point, but each keeps its own
// new point until it is added.
class GpsGauge final : public NamedCallback<GpsGauge, IGaugeCCallback, kHostGpsName> {
public:
    explicit GpsGauge(HostGps& gps) : gps_(gps) { ++gps_.LiveCallbacks; }
    ~GpsGauge() { --gps_.LiveCallbacks; }

    void Update() override {}
    bool GetPropertyText(int32_t, const char**) override { return false; }
    bool SetPropertyText(int32_t, const char*) override { return false; }
    IGaugeCDrawable* CreateGaugeCDrawable(int32_t, ICreateParameters*) override { return nullptr; }

    bool GetPropertyNumber(int32_t id, double* value) override {
        switch (static_cast<Id>(id)) {
            case Id::Active: *value = gps_.ActiveLeg; return true;
            case Id::Count: *value = static_cast<double>(gps_.Points.size()); return true;
            case Id::Index: *value = gps_.SelectedPoint; return true;
            case Id::Heading: *value = HeadingTo(gps_.SelectedPoint); return true;
            default: return false;
        }
    }

    bool SetPropertyNumber(int32_t id, double value) override {
        switch (static_cast<Id>(id)) {
            case Id::Direct: CutDownToDestination(); return true;
            case Id::Delete: Delete(ToInt32(value)); return true;
            case Id::NewLatitude: newPoint_.Latitude = value; return true;
            case Id::NewLongitude: newPoint_.Longitude = value; return true;
            // The new point keeps its coordinates after being added, so writing just one of them
            // before the next add reuses the other.
            case Id::Add: gps_.Points.push_back(newPoint_); return true;
            case Id::Active: gps_.ActiveLeg = ToInt32(value); return true;
            case Id::Index: gps_.SelectedPoint = ToInt32(value); return true;
            default: return false;
        }
    }

private:
    // This world has no magnetic variation.
    double HeadingTo(int64_t number) const {
        // Selecting point 2 gives the bearing from point 1 to point 2. Point 1 has none before it,
        // so it reads 0, as does a number outside the plan.
        const HostPosition* from = gps_.Point(number - 1);
        const HostPosition* to = gps_.Point(number);
        return from && to ? from->BearingTo(*to) : 0;
    }

    // A direct-to leaves a plan of one leg, whose two points can then be deleted.
    void CutDownToDestination() {
        std::vector<HostPosition>& points = gps_.Points;
        // Of points A, B, C, D this keeps A and D. The size test also keeps the iterator range
        // valid for a plan of fewer than two points.
        if (points.size() > 2) points.erase(points.begin() + 1, points.end() - 1);
        gps_.ActiveLeg = 0;
    }

    void Delete(int32_t index) {
        // The index counts from 0, unlike the numbers that Point takes: deleting 0 removes point
        // 1. An index outside the plan changes nothing.
        if (GetAtOrNull(gps_.Points, index)) gps_.Points.erase(gps_.Points.begin() + index);
    }

    HostGps& gps_;
    HostPosition newPoint_;
};

class GpsAircraft final : public NamedCallback<GpsAircraft, IAircraftCCallback, kHostGpsName> {
public:
    explicit GpsAircraft(HostGps& gps) : gps_(gps) { ++gps_.LiveCallbacks; }
    ~GpsAircraft() { --gps_.LiveCallbacks; }

    IGaugeCCallback* CreateGaugeCCallback() override { return new GpsGauge(gps_); }
    void Update() override {}

private:
    HostGps& gps_;
};

class GpsPanel final : public NamedCallback<GpsPanel, IPanelCCallback, kHostGpsName> {
public:
    explicit GpsPanel(HostGps& gps) : gps_(gps) {}

    uint32_t GetVersion() override { return kPanelCallbackVersion; }
    bool ConvertPropertyToString(int32_t, NameBuffer) override { return false; }
    bool GetPropertyUnits(int32_t, int32_t*) override { return false; }

    IAircraftCCallback* CreateAircraftCCallback(ContainerId) override {
        return new GpsAircraft(gps_);
    }

    bool ConvertStringToProperty(const char* name, int32_t* id) override {
        // Comparing with a string_view matches the characters, not the pointers. An unknown name
        // leaves 9 in the id, one past the last property, and returns false.
        const auto* found = std::ranges::find(kNames, std::string_view(name));
        *id = static_cast<int32_t>(found - kNames);
        return found != std::end(kNames);
    }

private:
    HostGps& gps_;
};

}  // namespace

double HostPosition::MilesTo(HostPosition to) const {
    return std::hypot(MilesEast(*this, to), MilesNorth(*this, to));
}

double HostPosition::BearingTo(HostPosition to) const {
    // With east as the first argument the angle runs clockwise from north. Due west comes out as
    // -90, which adding 360 and taking the remainder turns into 270.
    return std::fmod(std::atan2(MilesEast(*this, to), MilesNorth(*this, to)) / kRadians + 360, 360);
}

HostPosition HostPosition::Towards(HostPosition to, double miles) const {
    const double distance = MilesTo(to);
    // Going the whole distance or further ends exactly at the destination. This also keeps a
    // distance of zero out of the division below.
    if (miles >= distance) return to;
    const double share = miles / distance;
    return {Latitude + (to.Latitude - Latitude) * share,
            Longitude + DegreesEast(*this, to) * share};
}

const HostPosition* HostGps::Point(int64_t number) const {
    return GetAtOrNull(Points, number - 1);
}

bool HostGps::Sequence() {
    // Leg k ends at point k + 1, so the next leg needs point k + 2. With three points, leg 1 moves
    // on to leg 2, which then stays. The sum is made in 64 bits so that it cannot overflow.
    if (!Point(int64_t{ActiveLeg} + 2)) return false;
    ++ActiveLeg;
    return true;
}

HostRef<IPanelCCallback> HostGps::MakePanelCallback() {
    return HostRef<IPanelCCallback>(new GpsPanel(*this));
}
