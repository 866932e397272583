/*
 * Finds the host GPS by its module name, turns the property names into the host's numeric ids, and
 * reads and writes through them. Connect must have obtained a gauge before a property has any
 * effect; both accessors learn this from Id.
 */
#include "flightplan/fs9gps_link.h"

#include <iterator>

#include "host/panel_services.h"

namespace {

constexpr char kModuleName[] = "fs9gps";

// In the order of GpsProperty, whose values index this table and ids_. The assertion below checks
// only the count.
constexpr const char* kPropertyNames[] = {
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
static_assert(std::size(kPropertyNames) == static_cast<size_t>(GpsProperty::Count));

template <typename Interface>
HostRef<Interface> Share(Interface* object) {
    if (object) object->AddRef();
    return HostRef<Interface>(object);
}

}  // namespace

void Fs9GpsLink::Connect() {
    Disconnect();
    panel_ = Share(FindPanelCallback(kModuleName));
    aircraft_ = Share(FindAircraftCallback(kModuleName));
    if (!panel_ || !aircraft_) return;

    gauge_.reset(aircraft_->CreateGaugeCCallback());
    for (size_t index = 0; index < ids_.size(); ++index) {
        int32_t id = 0;
        const bool known = panel_->ConvertStringToProperty(kPropertyNames[index], &id);
        // A name that the host does not know disables that property alone.
        ids_[index] = known ? std::optional(id) : std::nullopt;
    }
}

void Fs9GpsLink::Disconnect() {
    // Released first, while the two objects it may rely on are still held.
    gauge_.reset();
    aircraft_.reset();
    panel_.reset();
}

void Fs9GpsLink::SetProperty(GpsProperty property, double value) {
    if (const auto id = Id(property)) gauge_->SetPropertyNumber(*id, value);
}

double Fs9GpsLink::GetProperty(GpsProperty property) {
    double value = 0;
    if (const auto id = Id(property)) gauge_->GetPropertyNumber(*id, &value);
    return value;
}

std::optional<int32_t> Fs9GpsLink::Id(GpsProperty property) const {
    return gauge_ ? ids_[static_cast<size_t>(property)] : std::nullopt;
}
