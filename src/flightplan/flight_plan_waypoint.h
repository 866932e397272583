#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "flightplan/section.h"
#include "geo/point_lat_lon.h"

// How gauges and the route log see a course or a distance that has not been computed.
constexpr int32_t kUnsetValue = -9999999;

enum class AltitudeLimit : int32_t { None = 0, AtOrAbove = 1, AtOrBelow = 2 };

// The altitudes at which a procedure lets its fix be crossed, in feet.
struct AltitudeWindow {
    int32_t Lowest = 0;
    int32_t Highest = 0;

    bool Holds(int32_t feet) const { return Lowest <= feet && feet <= Highest; }
};

// The holds that the aircraft stays in until a condition is met. Every other leg is flown once.
enum class HoldKind { None, ToAltitude, ToManualTermination };

// Where the aircraft sets out from a row that it does not fly over, and its altitude there.
struct SetOutPoint {
    PointLatLon Position;
    int32_t Altitude = 0;
};

// The piece of the route that a row comes from.
struct RouteOrigin {
    int32_t Index = -1;
    std::string From;
    std::string Via;
    std::string To;
};

// What a row of the plan says about its fix and the leg that leads there. Altitudes are in feet,
// speeds in knots, distances in nautical miles and courses in whole magnetic degrees.
struct FlightPlanWaypoint {
    std::string Name;
    PointLatLon Position;
    Section CreatedBy = Section::User;
    int32_t LegId = 0;  // the published leg that the row stands for; 0 for a row of no leg
    RouteOrigin RouteCreatedBy;
    HoldKind LegKind = HoldKind::None;
    bool IsActive = false;  // the aircraft is flying towards it

    // An entered value, whether typed or derived from other rows, holds over the procedure's.
    std::optional<int32_t> Altitude;
    // The row has no altitude of its own, and takes one from the rows around it after each change.
    bool AltitudeFromNeighbours = false;
    // It had none when the plan was made, and takes one again once a typed altitude is cleared.
    bool FollowsNeighbours = false;
    std::optional<int32_t> ProcedureAltitude;
    AltitudeLimit AltitudeConstraint = AltitudeLimit::None;
    std::optional<AltitudeWindow> ProcedureWindow;  // the published one, holding ProcedureAltitude
    // Where the vertical path crosses the fix instead of the procedure's altitude, within the
    // window: on the climb towards the cruise altitude, or on the descent that is no steeper than
    // 3°.
    std::optional<int32_t> PathAltitude;
    int32_t AltitudeRoundPow = 0;  // an entered altitude is a multiple of this power of ten
    // The departure airport's row is left where the SID begins, on the ground there. The next leg
    // is measured from that point, and climbs from that altitude.
    std::optional<SetOutPoint> SetOut;
    bool IsFlightLevel = false;
    bool UserAltitudeSet = false;

    std::optional<int32_t> Speed;
    std::optional<int32_t> ProcedureSpeed;
    int32_t SpeedDecimalPow = 2;  // a Mach number is stored times this power of ten
    bool IsMach = false;
    bool UserSpeedSet = false;
    // The pilot has typed the entered value into this row. It outlives a rebuild that keeps the
    // row.
    bool AltitudeTyped = false;
    bool SpeedTyped = false;

    std::optional<int32_t> Course;
    std::optional<double> LegDistance;
    double TotalDistance = 0;
    double RemainingDistance = 0;  // from the active row to this one

    void SetName(std::string_view name);

    bool HasAltitude() const { return Altitude || ProcedureAltitude; }
    int32_t GetAltitude() const { return Altitude.value_or(ProcedureAltitude.value_or(0)); }
    // The altitude that the autopilot aims at over the fix, or the one from which it sets out.
    int32_t GetPathAltitude() const {
        if (SetOut) return SetOut->Altitude;
        return Altitude || !PathAltitude ? GetAltitude() : *PathAltitude;
    }
    PointLatLon GetSetOutPosition() const { return SetOut ? SetOut->Position : Position; }
    int32_t GetFlightLevel() const;
    AltitudeLimit GetAltitudeLimit() const;
    void SetAltitude(int32_t feet);  // one of the row's own
    void ClearAltitude();            // the typed one

    bool HasSpeed() const { return Speed || ProcedureSpeed; }
    int32_t GetSpeed() const { return Speed.value_or(ProcedureSpeed.value_or(0)); }
    bool HasMachSpeed() const { return IsMach && Speed; }
    void SetSpeed(int32_t knots);
    void TakeSpeedFrom(const FlightPlanWaypoint& other);

    // As a pilot types them: "250/5000", ".78/FL350", "/5000" or "250/". A part that is missing or
    // malformed is unset, as both are by the empty text. A text without a slash changes nothing.
    void ParseSpeedAltitude(std::string_view text);
};

// Into the range that a row can hold.
int32_t ClampAltitude(int32_t feet);
int32_t ClampSpeed(int32_t knots);
