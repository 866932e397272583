/*
 * Ties each property through which a gauge reads a slot to one field, or to a function, of the
 * record. Points of every kind go through PublishCommonFields for what they share, VORs and NDBs
 * also through PublishNavaidFields, and each family's own function supplies the property names.
 * What is handed over is an accessor and not a value, so none of them may refer to a local
 * variable.
 */
#include "search/slot_fields.h"

#include "search/country_names.h"

namespace {

// The properties under which one family offers what all points share. Callers fill this by
// position, and two members of the same type, such as Latitude and Longitude, can be swapped
// without a compile error, so the order here and in each list must agree.
struct CommonFields {
    NumberProperty Id;
    TextProperty Type;
    TextProperty Identifier;
    NumberProperty Latitude;
    NumberProperty Longitude;
};

// Filled by position like CommonFields. Frequency, HasDme, Range and Elevation stand side by side
// with the same type, so a new member has to go in at the same place in both the VOR and the NDB
// list.
struct NavaidFields {
    TextProperty Name;
    NumberProperty Frequency;
    NumberProperty HasDme;
    NumberProperty Range;
    NumberProperty Elevation;
    TextProperty CountryCode;
    TextProperty CountryCodeTranslated;
    NumberProperty ExcludeFromAutoTune;
};

// An empty slot has no country, whereas a point without a country code lies in "UNKNOWN".
template <typename Point>
std::string CountryOf(const Point& point) {
    // An empty Type marks the empty slot. The country code cannot tell the two cases apart, since
    // a real point may lack one.
    return std::string(point.Type.empty() ? "" : CountryName(point.CountryCode));
}

// get_if yields null for a record of another kind, so an airport passes both tests and gets an
// empty text. VORs and NDBs share the Navaid branch.
std::string CountryOfAny(const AnyPoint& point) {
    if (const auto* navaid = std::get_if<Navaid>(&point)) return CountryOf(*navaid);
    if (const auto* waypoint = std::get_if<Waypoint>(&point)) return CountryOf(*waypoint);
    return "";
}

// AsCommonPoint reaches the shared part of a single kind and of the AnyPoint variant alike, which
// lets one template serve all point families. The lambdas capture nothing, so `fields` may be a
// temporary that the caller builds for this call.
template <typename Point>
void PublishCommonFields(CurrentSlot<Point>& slot, const CommonFields& fields) {
    slot.Publish(fields.Id, [](const Point& point) { return AsCommonPoint(point).Id; });
    slot.Publish(fields.Type, [](const Point& point) { return AsCommonPoint(point).Type; });
    slot.Publish(fields.Identifier,
                 [](const Point& point) { return AsCommonPoint(point).Identifier; });
    slot.Publish(fields.Latitude,
                 [](const Point& point) { return AsCommonPoint(point).Position.latitude; });
    slot.Publish(fields.Longitude,
                 [](const Point& point) { return AsCommonPoint(point).Position.longitude; });
}

void PublishNavaidFields(CurrentSlot<Navaid>& slot, const NavaidFields& fields) {
    slot.Publish(fields.Name, &Navaid::Name);
    slot.Publish(fields.Frequency, &Navaid::Frequency);
    slot.Publish(fields.HasDme, &Navaid::HasDme);
    slot.Publish(fields.Range, &Navaid::Range);
    slot.Publish(fields.Elevation, &Navaid::Elevation);
    slot.Publish(fields.CountryCode, &Navaid::CountryCode);
    // The template argument is needed because the bare name of a function template does not say
    // which function to pass.
    slot.Publish(fields.CountryCodeTranslated, CountryOf<Navaid>);
    slot.Publish(fields.ExcludeFromAutoTune, &Navaid::ExcludeFromAutoTune);
}

}  // namespace

void PublishRunwayFields(CurrentSlot<RunwayRecord>& slot) {
    slot.Publish(prop::RunwayHelperCurrentIdCode, &RunwayRecord::IdCode);
    slot.Publish(prop::RunwayHelperCurrentHeading, &RunwayRecord::Heading);
    slot.Publish(prop::RunwayHelperCurrentLength, &RunwayRecord::Length);
    slot.Publish(prop::RunwayHelperCurrentWidth, &RunwayRecord::Width);
    slot.Publish(prop::RunwayHelperCurrentIlsAvailable, &RunwayRecord::IlsAvailable);
    slot.Publish(prop::RunwayHelperCurrentIlsFrequency, &RunwayRecord::IlsFrequency);
    slot.Publish(prop::RunwayHelperCurrentIlsHeading, &RunwayRecord::IlsHeading);
    // A pointer to member reaches direct members of the record, so the nested coordinates need a
    // lambda.
    slot.Publish(prop::RunwayHelperCurrentThresholdLatitude,
                 [](const RunwayRecord& runway) { return runway.Threshold.latitude; });
    slot.Publish(prop::RunwayHelperCurrentThresholdLongitude,
                 [](const RunwayRecord& runway) { return runway.Threshold.longitude; });
    slot.Publish(prop::RunwayHelperCurrentElevationAtThreshold,
                 &RunwayRecord::ElevationAtThreshold);
    slot.Publish(prop::RunwayHelperCurrentGlideSlopeAngle, &RunwayRecord::GlideSlopeAngle);
    slot.Publish(prop::RunwayHelperCurrentThresholdOverflyingHeight,
                 &RunwayRecord::ThresholdOverflyingHeight);
    slot.Publish(prop::RunwayHelperCurrentSurfaceType, &RunwayRecord::SurfaceType);
    slot.Publish(prop::RunwayHelperCurrentRunwayStatus, &RunwayRecord::RunwayStatus);
}

// Airports get no country property, which agrees with the empty text that CountryOfAny gives them.
void PublishAirportFields(CurrentSlot<Airport>& slot) {
    PublishCommonFields(
        slot, {prop::AirportHelperGetCurrentId, prop::AirportHelperGetCurrentType,
               prop::AirportHelperGetCurrentIdentifier, prop::AirportHelperGetCurrentLatitude,
               prop::AirportHelperGetCurrentLongitude});
    slot.Publish(prop::AirportHelperGetCurrentName, &Airport::Name);
    slot.Publish(prop::AirportHelperGetCurrentElevation, &Airport::Elevation);
    slot.Publish(prop::AirportHelperGetCurrentTransitionAltitude, &Airport::TransitionAltitude);
    slot.Publish(prop::AirportHelperGetCurrentTransitionLevel, &Airport::TransitionLevel);
    slot.Publish(prop::AirportHelperGetCurrentLongestRunway, &Airport::LongestRunway);
}

void PublishWaypointFields(CurrentSlot<Waypoint>& slot) {
    PublishCommonFields(
        slot, {prop::WaypointHelperGetCurrentId, prop::WaypointHelperGetCurrentType,
               prop::WaypointHelperGetCurrentIdentifier, prop::WaypointHelperGetCurrentLatitude,
               prop::WaypointHelperGetCurrentLongitude});
    slot.Publish(prop::WaypointHelperGetCurrentCountryCode, &Waypoint::CountryCode);
    slot.Publish(prop::WaypointHelperGetCurrentCountryCodeTranslated, CountryOf<Waypoint>);
}

void PublishVorFields(CurrentSlot<Navaid>& slot) {
    PublishCommonFields(slot,
                        {prop::VorHelperGetCurrentId, prop::VorHelperGetCurrentType,
                         prop::VorHelperGetCurrentIdentifier, prop::VorHelperGetCurrentLatitude,
                         prop::VorHelperGetCurrentLongitude});
    PublishNavaidFields(slot,
                        {prop::VorHelperGetCurrentName, prop::VorHelperGetCurrentFrequency,
                         prop::VorHelperGetCurrentHasDme, prop::VorHelperGetCurrentRange,
                         prop::VorHelperGetCurrentElevation, prop::VorHelperGetCurrentCountryCode,
                         prop::VorHelperGetCurrentCountryCodeTranslated,
                         prop::VorHelperGetCurrentExcludeFromAutoTune});
}

// Both lists must keep the order of the VOR ones. A VOR property slipped in here would still
// compile and would tie that property to the NDB slot.
void PublishNdbFields(CurrentSlot<Navaid>& slot) {
    PublishCommonFields(slot,
                        {prop::NdbHelperGetCurrentId, prop::NdbHelperGetCurrentType,
                         prop::NdbHelperGetCurrentIdentifier, prop::NdbHelperGetCurrentLatitude,
                         prop::NdbHelperGetCurrentLongitude});
    PublishNavaidFields(slot,
                        {prop::NdbHelperGetCurrentName, prop::NdbHelperGetCurrentFrequency,
                         prop::NdbHelperGetCurrentHasDme, prop::NdbHelperGetCurrentRange,
                         prop::NdbHelperGetCurrentElevation, prop::NdbHelperGetCurrentCountryCode,
                         prop::NdbHelperGetCurrentCountryCodeTranslated,
                         prop::NdbHelperGetCurrentExcludeFromAutoTune});
}

// A slot here can hold any kind of point, and the kind can change with each store, so the
// accessors have to look at what the record is before they take a field.
void PublishCommonPointFields(CurrentSlot<AnyPoint>& slot) {
    PublishCommonFields(
        slot,
        {prop::CommonPointHelperGetCurrentId, prop::CommonPointHelperGetCurrentType,
         prop::CommonPointHelperGetCurrentIdentifier, prop::CommonPointHelperGetCurrentLatitude,
         prop::CommonPointHelperGetCurrentLongitude});
    slot.Publish(prop::CommonPointHelperGetCurrentCountryCodeTranslated, CountryOfAny);

    // Each call lists one member pointer for every kind of point that offers the field here, and
    // FieldOf receives them along with the point. The inner lambda copies the pointers, because
    // the parameters of `publish` are gone after the call.
    const auto publish = [&](auto property, auto... members) {
        slot.Publish(property, [=](const AnyPoint& point) { return FieldOf(point, members...); });
    };
    publish(prop::CommonPointHelperGetCurrentName, &Airport::Name, &Navaid::Name);
    publish(prop::CommonPointHelperGetCurrentElevation, &Airport::Elevation, &Navaid::Elevation);
    // Waypoints and navaids are listed and airports left out, the same division as in
    // CountryOfAny.
    publish(prop::CommonPointHelperGetCurrentCountryCode, &Waypoint::CountryCode,
            &Navaid::CountryCode);
    // A single pointer means that one kind of point supplies the field: airports for these three,
    // navaids for the four after them.
    publish(prop::CommonPointHelperGetCurrentTransitionAltitude, &Airport::TransitionAltitude);
    publish(prop::CommonPointHelperGetCurrentTransitionLevel, &Airport::TransitionLevel);
    publish(prop::CommonPointHelperGetCurrentLongestRunway, &Airport::LongestRunway);
    publish(prop::CommonPointHelperGetCurrentFrequency, &Navaid::Frequency);
    publish(prop::CommonPointHelperGetCurrentHasDme, &Navaid::HasDme);
    publish(prop::CommonPointHelperGetCurrentRange, &Navaid::Range);
    publish(prop::CommonPointHelperGetCurrentExcludeFromAutoTune, &Navaid::ExcludeFromAutoTune);
}
