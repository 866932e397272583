/*
 * Lets gauges read and edit one row at a time through a shared cursor, the FlightPlanIndex
 * property. Each handler looks the row up again when it is called, so the gauge must set the index
 * first, and a rebuild between two calls does no harm. Waypoint and title fields go through
 * separate lookups, because a row of one kind lacks the fields of the other. Altitude edits also
 * make the manager update the altitudes of the plan.
 */
#include "flightplan/row_properties.h"

#include <functional>
#include <string>

namespace {

using Row = FlightPlanWaypoint;

// Paired by position with FlightPlanTitle::Doubles, whose elements are reached with the same
// index.
constexpr NumberProperty kTitleDoubles[] = {
    prop::FlightPlanTitleDoubleOne, prop::FlightPlanTitleDoubleTwo,
    prop::FlightPlanTitleDoubleThree, prop::FlightPlanTitleDoubleFour,
    prop::FlightPlanTitleDoubleFive};

// Finds the selected row. Each answer is null when there is no such row, or it is of the other
// kind.
struct RowCursor {
    // Handlers hold copies of the cursor, but these references lead every copy to the same
    // registry and manager, which must outlive the handlers.
    PropertyRegistry& Registry;
    FlightPlanManager& Manager;

    int32_t Index() const { return Registry.GetIndex(prop::FlightPlanIndex); }

    // The pointer leads into the row itself, so an edit through it changes the plan. Use it at
    // once and do not keep it, since a rebuild replaces the rows.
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
    // Takes a member pointer or a lambda, as std::invoke accepts both. The type of the result also
    // supplies the answer for a missing row: Value() is 0, false or an empty string.
    const auto onGet = [&](auto handle, auto read) {
        using Value = std::decay_t<std::invoke_result_t<decltype(read), const Row&>>;
        handlers.OnGet(handle, [cursor, read] {
            const Row* row = cursor.Waypoint();
            return row ? std::invoke(read, *row) : Value();
        });
    };
    // Serves both the inbound and the outbound property, since a row has a single course.
    const auto course = [](const Row& row) { return row.Course.value_or(kUnsetValue); };

    onGet(prop::FlightPlanGetWaypoint1Identifier, &Row::Name);
    onGet(prop::FlightPlanGetWaypoint1Latitude,
          [](const Row& row) { return row.Position.latitude; });
    onGet(prop::FlightPlanGetWaypoint1Longitude,
          [](const Row& row) { return row.Position.longitude; });
    onGet(prop::FlightPlanStatus, &Row::IsActive);
    // Reads as 1 for a row of the missed approach and as 0 for a row of another section.
    onGet(prop::FlightPlanType,
          [](const Row& row) { return row.CreatedBy == Section::MissedApproach; });
    onGet(prop::FlightPlanGetIsHold,
          [](const Row& row) { return row.LegKind == HoldKind::ToManualTermination; });

    onGet(prop::FlightPlanGetRouteCreatedByIndex,
          [](const Row& row) { return row.RouteCreatedBy.Index; });
    onGet(prop::FlightPlanGetRouteCreatedByFrom,
          [](const Row& row) { return row.RouteCreatedBy.From; });
    onGet(prop::FlightPlanGetRouteCreatedByVia,
          [](const Row& row) { return row.RouteCreatedBy.Via; });
    onGet(prop::FlightPlanGetRouteCreatedByTo,
          [](const Row& row) { return row.RouteCreatedBy.To; });

    onGet(prop::FlightPlanGetInboundCourse, course);
    onGet(prop::FlightPlanGetOutboundCourse, course);
    onGet(prop::FlightPlanGetDistance,
          [](const Row& row) { return row.LegDistance.value_or(kUnsetValue); });
    onGet(prop::FlightPlanGetTotalDistance, &Row::TotalDistance);
    onGet(prop::FlightPlanGetRemainingDistance, &Row::RemainingDistance);

    onGet(prop::FlightPlanAltitude, &Row::GetAltitude);
    onGet(prop::FlightPlanAltitudeFLFormat, &Row::GetFlightLevel);
    onGet(prop::FlightPlanAltitudeConstraint,
          [](const Row& row) { return static_cast<int32_t>(row.GetAltitudeLimit()); });
    onGet(prop::FlightPlanIsAltitudeSet, &Row::HasAltitude);
    onGet(prop::FlightPlanIsUserAltitudeSet, &Row::UserAltitudeSet);
    onGet(prop::FlightPlanIsAltitudeFLFormat, &Row::IsFlightLevel);

    // Both speed properties give the same number; FlightPlanIsSpeedMachFormat tells a gauge which
    // format the row uses.
    onGet(prop::FlightPlanSpeed, &Row::GetSpeed);
    onGet(prop::FlightPlanSpeedMachFormat, &Row::GetSpeed);
    onGet(prop::FlightPlanSpeedDecimalPow, &Row::SpeedDecimalPow);
    onGet(prop::FlightPlanIsSpeedSet, &Row::HasSpeed);
    onGet(prop::FlightPlanIsUserSpeedSet, &Row::UserSpeedSet);
    onGet(prop::FlightPlanIsSpeedMachFormat, &Row::IsMach);

    handlers.OnGet(prop::FlightPlanGetIsPlanPoint,
                   [cursor] { return cursor.Waypoint() != nullptr; });
    // Does not go through onGet, whose fallback of 0 would pass for Section::Departure. A title or
    // a missing row therefore reads as -1.
    handlers.OnGet(prop::FlightPlanGetCreatedBy, [cursor] {
        const Row* row = cursor.Waypoint();
        return row ? static_cast<int32_t>(row->CreatedBy) : -1;
    });
    // Gauges show this before the course. No kind of row has one.
    handlers.OnGet(prop::FlightPlanGetCoursePrefix, [] { return std::string(); });
}

void RegisterWaypointSetters(PropertyHandlers& handlers, RowCursor cursor) {
    // Drops the write when the index names no waypoint row, so the edits below can rely on a valid
    // row.
    const auto onSet = [&](auto handle, auto edit) {
        handlers.OnSet(handle, [cursor, edit](const auto& value) {
            if (Row* row = cursor.Waypoint()) edit(*row, value);
        });
    };
    // Bound to the manager itself, so that the lambdas can capture it by reference and outlast the
    // local cursor.
    FlightPlanManager& manager = cursor.Manager;
    onSet(prop::FlightPlanSetSpeedAndAltitude, [&manager](Row& row, const std::string& text) {
        row.ParseSpeedAltitude(text);
        // Runs after the text is parsed, whatever it held, since other rows may take their
        // altitudes from this one.
        manager.UpdateAltitudes();
    });
    onSet(prop::FlightPlanAltitude, [&manager](Row& row, double feet) {
        row.SetAltitude(ToInt32(feet));
        // KeepTypedValues looks for this mark when it carries an altitude over to the matching new
        // row. Without it the typed value would be left behind.
        row.AltitudeTyped = true;
        manager.UpdateAltitudes();
    });
    // Unlike an altitude, a speed is marked as typed without any update of the other rows.
    onSet(prop::FlightPlanSpeed, [](Row& row, double knots) {
        row.SetSpeed(ToInt32(knots));
        row.SpeedTyped = true;
    });
    // Sets no typed mark, so KeepTypedValues carries the power over only along with a speed that
    // was typed.
    onSet(prop::FlightPlanSpeedDecimalPow,
          [](Row& row, double power) { row.SpeedDecimalPow = ToInt32(power); });
    onSet(prop::FlightPlanStatus, [](Row& row, double status) { row.IsActive = status != 0; });
}

void RegisterTitle(PropertyHandlers& handlers, RowCursor cursor) {
    handlers.OnGet(prop::FlightPlanGetIsTitle, [cursor] { return cursor.Title() != nullptr; });
    handlers.OnGet(prop::FlightPlanTitleName,
                   [cursor] { return cursor.Title() ? cursor.Title()->Name : std::string(); });
    handlers.OnSet(prop::FlightPlanTitleName, [cursor](const std::string& name) {
        if (FlightPlanTitle* title = cursor.Title()) title->Name = FitToTextBuffer(name);
    });
    // The index is captured by value, because the handlers run long after the loop variable is
    // gone.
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
    // The heading is that of whichever waypoint the GPS has selected, so the selection is moved,
    // read and put back, in that order. With 4 selected and 2 asked for, the GPS is set to 2,
    // read, and set to 4 again.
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
        // Row 0 asks the GPS for waypoint 1. An index that names no row gives 0 and leaves the GPS
        // selection untouched; a title row counts as a row here.
        return cursor.Manager.GetElement(index) ? ReadGpsHeading(gps, index + 1) : 0;
    });
}
