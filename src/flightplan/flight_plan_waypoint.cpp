/*
 * Sets and reads a row's altitude and speed, and parses what a pilot types for them. An entered
 * value sits beside the procedure's, so clearing it brings the procedure's back into view.
 * ParseSpeedAltitude splits the text at the slash and hands the parts to ParseSpeed and
 * ParseAltitude, which unset the old value and then store the new one, within limits, if the part
 * is well formed.
 */
#include "flightplan/flight_plan_waypoint.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "properties/property.h"

namespace {

constexpr int32_t kMinAltitude = -9999;
constexpr int32_t kMaxAltitude = 50000;
constexpr int32_t kMaxSpeed = 500;
constexpr double kMaxStoredMach = 999;
constexpr int32_t kFeetPerFlightLevel = 100;

bool IsNumberAfter(std::string_view prefix, std::string_view text) {
    return text.starts_with(prefix) && IsNumber(text.substr(prefix.size()));
}

// Takes the text up to the next slash, and the slashes that follow it.
std::string TakePart(std::string_view& text) {
    std::string part(text.substr(0, text.find('/')));
    // The part's length is an offset into the text, so its spaces are erased only afterwards.
    // "250//5000" leaves "5000"; after the last part npos is cut down to the size, which leaves an
    // empty text.
    text.remove_prefix(std::min(text.find_first_not_of('/', part.size()), text.size()));
    std::erase(part, ' ');
    return part;
}

void ParseSpeed(FlightPlanWaypoint& waypoint, std::string_view part) {
    waypoint.Speed.reset();
    waypoint.IsMach = IsNumberAfter(".", part);
    if (waypoint.IsMach) {
        // ".78" with a SpeedDecimalPow of 2 is stored as 78. The cap is applied before the
        // conversion to an integer.
        const double stored = ParseDouble(part) * std::pow(10.0, waypoint.SpeedDecimalPow);
        waypoint.Speed = std::max(ToInt32(std::min(std::round(stored), kMaxStoredMach)), 0);
    } else if (IsNumber(part)) {
        waypoint.SetSpeed(ParseInt(part));
    }
    waypoint.UserSpeedSet = waypoint.Speed.has_value();
    waypoint.SpeedTyped = waypoint.UserSpeedSet;
}

void ParseAltitude(FlightPlanWaypoint& waypoint, std::string_view part) {
    const bool isFlightLevel = IsNumberAfter("FL", part);
    waypoint.ClearAltitude();
    if (isFlightLevel) {
        // Clamped first, so that the product cannot overflow.
        waypoint.SetAltitude(ClampAltitude(ParseInt(part.substr(2))) * kFeetPerFlightLevel);
    } else if (IsNumber(part)) {
        waypoint.SetAltitude(ParseInt(part));
    }
    // Set after SetAltitude, which clears the flag. "FL350" gives 35000 feet.
    waypoint.IsFlightLevel = isFlightLevel;
    waypoint.UserAltitudeSet = waypoint.Altitude.has_value();
    waypoint.AltitudeTyped = waypoint.UserAltitudeSet;
}

}  // namespace

int32_t ClampAltitude(int32_t feet) {
    return std::clamp(feet, kMinAltitude, kMaxAltitude);
}

int32_t ClampSpeed(int32_t knots) {
    return std::clamp(knots, 0, kMaxSpeed);
}

void FlightPlanWaypoint::SetName(std::string_view name) {
    Name = FitToTextBuffer(name);
}

int32_t FlightPlanWaypoint::GetFlightLevel() const {
    return GetAltitude() / kFeetPerFlightLevel;
}

AltitudeLimit FlightPlanWaypoint::GetAltitudeLimit() const {
    // An entered altitude replaces the procedure's, and the procedure's limit along with it.
    return Altitude ? AltitudeLimit::None : AltitudeConstraint;
}

void FlightPlanWaypoint::SetAltitude(int32_t feet) {
    const float step = std::pow(10.0F, static_cast<float>(AltitudeRoundPow));
    // With an AltitudeRoundPow of 2, 5270 feet become 5300; with 0 the step is one foot.
    Altitude = ToInt32(std::round(static_cast<float>(ClampAltitude(feet)) / step) * step);
    AltitudeFromNeighbours = false;
    IsFlightLevel = false;
}

void FlightPlanWaypoint::ClearAltitude() {
    Altitude.reset();
    AltitudeTyped = false;
    AltitudeFromNeighbours = FollowsNeighbours;
}

void FlightPlanWaypoint::SetSpeed(int32_t knots) {
    Speed = ClampSpeed(knots);
    IsMach = false;
}

void FlightPlanWaypoint::TakeSpeedFrom(const FlightPlanWaypoint& other) {
    if (other.HasMachSpeed()) {
        Speed = other.Speed;
        // The stored number has no meaning without its power of ten, so the two are copied
        // together.
        SpeedDecimalPow = other.SpeedDecimalPow;
        IsMach = true;
    } else if (other.HasSpeed()) {
        SetSpeed(other.GetSpeed());
    }
}

void FlightPlanWaypoint::ParseSpeedAltitude(std::string_view text) {
    if (text.empty()) {
        Speed.reset();
        SpeedTyped = false;
        ClearAltitude();
    } else if (text.find('/') != std::string_view::npos) {
        // Each call shortens the text, so the speed must be taken first. Anything after the second
        // part is ignored.
        ParseSpeed(*this, TakePart(text));
        ParseAltitude(*this, TakePart(text));
    }
}
