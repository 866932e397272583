#include "flightplan/row_properties.h"

#include <string>

namespace {

using Row = const FlightPlanWaypoint&;

struct NumberField {
    NumberProperty Handle;
    double (*Read)(Row);
    double WithoutWaypoint = 0;
};

struct TextField {
    TextProperty Handle;
    std::string (*Read)(Row);
};

// clang-format off
constexpr NumberField kNumberFields[] = {
    {prop::FlightPlanGetCreatedBy,           [](Row r) -> double { return static_cast<int32_t>(r.CreatedBy); }, -1},
    {prop::FlightPlanGetRouteCreatedByIndex, [](Row r) -> double { return r.RouteCreatedBy.Index; }},
    {prop::FlightPlanType,                   [](Row r) -> double { return r.CreatedBy == Section::MissedApproach; }},
    {prop::FlightPlanGetIsHold,              [](Row r) -> double { return r.LegKind == HoldKind::ToManualTermination; }},
    {prop::FlightPlanGetIsPlanPoint,         [](Row) -> double { return 1; }},
    {prop::FlightPlanStatus,                 [](Row r) -> double { return r.IsActive; }},

    {prop::FlightPlanGetWaypoint1Latitude,   [](Row r) -> double { return r.Position.latitude; }},
    {prop::FlightPlanGetWaypoint1Longitude,  [](Row r) -> double { return r.Position.longitude; }},
    {prop::FlightPlanGetInboundCourse,       [](Row r) -> double { return r.InboundCourse.value_or(kUnsetValue); }},
    {prop::FlightPlanGetOutboundCourse,      [](Row r) -> double { return r.OutboundCourse.value_or(kUnsetValue); }},
    {prop::FlightPlanGetDistance,            [](Row r) -> double { return r.LegDistance.value_or(kUnsetValue); }},
    {prop::FlightPlanGetTotalDistance,       [](Row r) -> double { return r.TotalDistance; }},
    {prop::FlightPlanGetRemainingDistance,   [](Row r) -> double { return r.RemainingDistance; }},

    {prop::FlightPlanAltitude,               [](Row r) -> double { return r.GetAltitude(); }},
    {prop::FlightPlanAltitudeFLFormat,       [](Row r) -> double { return r.GetFlightLevel(); }},
    {prop::FlightPlanAltitudeConstraint,     [](Row r) -> double { return static_cast<int32_t>(r.GetAltitudeLimit()); }},
    {prop::FlightPlanIsAltitudeSet,          [](Row r) -> double { return r.HasAltitude(); }},
    {prop::FlightPlanIsUserAltitudeSet,      [](Row r) -> double { return r.UserAltitudeSet; }},
    {prop::FlightPlanIsAltitudeFLFormat,     [](Row r) -> double { return r.IsFlightLevel; }},

    {prop::FlightPlanSpeed,                  [](Row r) -> double { return r.GetSpeed(); }},
    {prop::FlightPlanSpeedMachFormat,        [](Row r) -> double { return r.GetSpeed(); }},
    {prop::FlightPlanSpeedDecimalPow,        [](Row r) -> double { return r.SpeedDecimalPow; }},
    {prop::FlightPlanIsSpeedSet,             [](Row r) -> double { return r.HasSpeed(); }},
    {prop::FlightPlanIsUserSpeedSet,         [](Row r) -> double { return r.UserSpeedSet; }},
    {prop::FlightPlanIsSpeedMachFormat,      [](Row r) -> double { return r.IsMach; }},
};

constexpr TextField kTextFields[] = {
    {prop::FlightPlanGetWaypoint1Identifier, [](Row r) { return r.Name; }},
    {prop::FlightPlanGetRouteCreatedByFrom,  [](Row r) { return r.RouteCreatedBy.From; }},
    {prop::FlightPlanGetRouteCreatedByVia,   [](Row r) { return r.RouteCreatedBy.Via; }},
    {prop::FlightPlanGetRouteCreatedByTo,    [](Row r) { return r.RouteCreatedBy.To; }},
    // Gauges show this before the course. No kind of row has one.
    {prop::FlightPlanGetCoursePrefix,        [](Row) { return std::string(); }},
};
// clang-format on

constexpr NumberProperty kTitleDoubles[] = {
    prop::FlightPlanTitleDoubleOne, prop::FlightPlanTitleDoubleTwo,
    prop::FlightPlanTitleDoubleThree, prop::FlightPlanTitleDoubleFour,
    prop::FlightPlanTitleDoubleFive};

// Finds the selected row. Each answer is null when there is no such row, or it is of the other
// kind.
struct RowCursor {
    PropertyRegistry& Registry;
    FlightPlanManager& Manager;

    int32_t Index() const { return Registry.GetIndex(prop::FlightPlanIndex); }

    FlightPlanWaypoint* Waypoint() const {
        FlightPlanElement* row = Manager.GetElement(Index());
        return row && row->Waypoint ? &*row->Waypoint : nullptr;
    }

    FlightPlanTitle* Title() const {
        FlightPlanElement* row = Manager.GetElement(Index());
        return row && row->Title ? &*row->Title : nullptr;
    }
};

void RegisterWaypointGetters(PropertyHandlers& handlers, RowCursor cursor) {
    for (const NumberField& field : kNumberFields) {
        handlers.OnGet(field.Handle, [cursor, &field] {
            const FlightPlanWaypoint* waypoint = cursor.Waypoint();
            return waypoint ? field.Read(*waypoint) : field.WithoutWaypoint;
        });
    }
    for (const TextField& field : kTextFields) {
        handlers.OnGet(field.Handle, [cursor, &field] {
            const FlightPlanWaypoint* waypoint = cursor.Waypoint();
            return waypoint ? field.Read(*waypoint) : std::string();
        });
    }
}

void RegisterWaypointSetters(PropertyHandlers& handlers, RowCursor cursor) {
    const auto onSet = [&](auto handle, auto edit) {
        handlers.OnSet(handle, [cursor, edit](const auto& value) {
            if (FlightPlanWaypoint* waypoint = cursor.Waypoint()) edit(*waypoint, value);
        });
    };
    onSet(prop::FlightPlanSetSpeedAndAltitude,
          [](FlightPlanWaypoint& row, const std::string& text) { row.ParseSpeedAltitude(text); });
    onSet(prop::FlightPlanAltitude,
          [](FlightPlanWaypoint& row, double feet) { row.SetAltitude(ToInt32(feet)); });
    onSet(prop::FlightPlanSpeed,
          [](FlightPlanWaypoint& row, double knots) { row.SetSpeed(ToInt32(knots)); });
    onSet(prop::FlightPlanSpeedDecimalPow,
          [](FlightPlanWaypoint& row, double power) { row.SpeedDecimalPow = ToInt32(power); });
    onSet(prop::FlightPlanStatus,
          [](FlightPlanWaypoint& row, double status) { row.IsActive = status != 0; });
}

void RegisterTitle(PropertyHandlers& handlers, RowCursor cursor) {
    handlers.OnGet(prop::FlightPlanGetIsTitle, [cursor] { return cursor.Title() != nullptr; });
    handlers.OnGet(prop::FlightPlanTitleName,
                   [cursor] { return cursor.Title() ? cursor.Title()->Name : std::string(); });
    handlers.OnSet(prop::FlightPlanTitleName, [cursor](const std::string& name) {
        if (FlightPlanTitle* title = cursor.Title()) title->Name = FitToTextBuffer(name);
    });
    for (size_t index = 0; index < std::size(kTitleDoubles); ++index) {
        handlers.OnGet(kTitleDoubles[index], [cursor, index] {
            return cursor.Title() ? cursor.Title()->Doubles[index] : 0;
        });
        handlers.OnSet(kTitleDoubles[index], [cursor, index](double value) {
            if (FlightPlanTitle* title = cursor.Title()) title->Doubles[index] = value;
        });
    }
}

// The host GPS has a cursor of its own, which other gauges may rely on.
double ReadGpsHeading(Fs9GpsLink& gps, int32_t waypoint) {
    const double selected = gps.GetProperty(GpsProperty::WaypointIndex);
    gps.SetProperty(GpsProperty::WaypointIndex, waypoint);
    const double heading = gps.GetProperty(GpsProperty::WaypointMagneticHeading);
    gps.SetProperty(GpsProperty::WaypointIndex, selected);
    return heading;
}

}  // namespace

void RegisterRowProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                           FlightPlanManager& manager, Fs9GpsLink& gps) {
    const RowCursor cursor{registry, manager};
    RegisterWaypointGetters(handlers, cursor);
    RegisterWaypointSetters(handlers, cursor);
    RegisterTitle(handlers, cursor);
    handlers.OnGet(prop::FlightPlanGetFsxMagneticHeading, [cursor, &gps] {
        const int32_t index = cursor.Index();
        return cursor.Manager.GetElement(index) ? ReadGpsHeading(gps, index + 1) : 0;
    });
}
