// Legs on a flat chart around an airport at 45 N, 21 W. The chart is in nautical miles with
// magnetic north up, so that a test can do its geometry with a pencil.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "flightplan/leg_element.h"
#include "geo/magnetic_model.h"
#include "legs/procedure_legs.h"
#include "navdb/sqlite_database.h"
#include "properties/diagnostics.h"

struct ChartPoint {
    double East = 0;
    double North = 0;

    friend std::ostream& operator<<(std::ostream& out, ChartPoint point) {
        return out << "(" << point.East << ", " << point.North << ")";
    }
};

constexpr PointLatLon kChartOrigin{45, -21};

PointLatLon OnGlobe(ChartPoint point);
ChartPoint OnChart(PointLatLon position);
double Miles(PointLatLon position, ChartPoint to);

// The tolerance covers the flattening of the chart.
MATCHER_P2(IsAt, east, north, "") {
    const std::optional<PointLatLon> position = arg;
    if (!position) return false;
    *result_listener << "on the chart at " << OnChart(*position);
    return Miles(*position, {static_cast<double>(east), static_cast<double>(north)}) < 0.1;
}

MATCHER_P3(IsOnCircle, east, north, radius, "") {
    *result_listener << "on the chart at " << OnChart(arg);
    const ChartPoint center{static_cast<double>(east), static_cast<double>(north)};
    return std::abs(Miles(arg, center) - radius) < 0.05;
}

// Without a fix, the leg has a blank one.
LegRecord Leg(LegCode code, LegDetails details, int32_t altitude = 0);
LegRecord Leg(LegCode code, ChartPoint fix, LegDetails details = {}, int32_t altitude = 0);

// A leg that brings the aircraft to that point on that course.
LegRecord Arriving(ChartPoint point, int32_t course);

constexpr int32_t kLeft = 1;
constexpr int32_t kRight = 2;

class LegTest : public testing::Test {
protected:
    // The stations are the VOR "VOR" at (10, 0) and the waypoint "CTR" at (5, 0).
    LegTest();

    void AddStation(const std::string& table, const std::string& identifier, PointLatLon position);

    // Fills Legs, Rows and Reports.
    void Compute(const std::vector<LegRecord>& records, Section section = Section::Sid);

    std::vector<PointLatLon> Path(size_t row) const;

    PropertyRegistry Registry;
    Airport Field;
    SectionStart Start{kChartOrigin, 0};
    bool DebugMode = false;

    LegList Legs;
    std::vector<FlightPlanElement> Rows;
    std::vector<std::string> Reports;

private:
    Diagnostics diagnostics_{Registry};
    SqliteDatabase database_{diagnostics_};
};
