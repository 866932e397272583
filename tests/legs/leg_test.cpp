/*
 * Lets a test place legs on a flat chart and read the results back from the globe. OnGlobe and
 * OnChart convert between the two, turning by the magnetic declination at the chart's origin, and
 * Miles measures on the chart. The fixture keeps its stations in an in-memory database; Compute
 * runs the records through the leg computation, builds a row for each leg and collects what was
 * written to stderr.
 */
#include "tests/legs/leg_test.h"

#include <numbers>
#include <sstream>

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMilesPerDegree = 60.107;

// With a positive angle north turns towards east: (0, 1) turned by 90 degrees is (1, 0). A
// negative angle turns the other way.
ChartPoint TurnedClockwise(ChartPoint point, double degrees) {
    const double sine = std::sin(degrees * kDegree);
    const double cosine = std::cos(degrees * kDegree);
    return {point.East * cosine + point.North * sine, point.North * cosine - point.East * sine};
}

double MilesPerDegreeEast(double latitude) {
    return kMilesPerDegree * std::cos(latitude * kDegree);
}

}  // namespace

// The turn takes magnetic north to true north. Latitude comes first, because the length of a
// degree of longitude is taken at the point's own latitude.
PointLatLon OnGlobe(ChartPoint point) {
    const auto [east, north] = TurnedClockwise(point, Declination(kChartOrigin, {}));
    const double latitude = kChartOrigin.latitude + north / kMilesPerDegree;
    return {latitude, kChartOrigin.longitude + east / MilesPerDegreeEast(latitude)};
}

// Undoes OnGlobe in reverse order: it scales at the same latitude and then turns back by the same
// angle.
ChartPoint OnChart(PointLatLon position) {
    const auto [latitude, longitude] = position;
    return TurnedClockwise({(longitude - kChartOrigin.longitude) * MilesPerDegreeEast(latitude),
                            (latitude - kChartOrigin.latitude) * kMilesPerDegree},
                           -Declination(kChartOrigin, {}));
}

double Miles(PointLatLon position, ChartPoint to) {
    const ChartPoint from = OnChart(position);
    return std::hypot(from.East - to.East, from.North - to.North);
}

LegRecord Leg(LegCode code, LegDetails details, int32_t altitude) {
    return {.Code = code, .FirstAltitude = altitude, .Details = std::move(details)};
}

// The fix replaces any waypoint position already in the details.
LegRecord Leg(LegCode code, ChartPoint fix, LegDetails details, int32_t altitude) {
    details.WaypointLatitude = OnGlobe(fix).latitude;
    details.WaypointLongitude = OnGlobe(fix).longitude;
    return Leg(code, std::move(details), altitude);
}

LegRecord Arriving(ChartPoint point, int32_t course) {
    return Leg(LegCode::TF, point, {.MagneticCourse = course});
}

LegTest::LegTest() {
    Field.Position = kChartOrigin;
    SqliteConnection connection(":memory:");
    // The tables must exist before the connection moves into the database, since an in-memory
    // database belongs to its connection.
    for (const char* table : {"Vor", "Ndb", "Waypoint"}) {
        connection.CreateTable(table, "Id INTEGER PRIMARY KEY, Identifier, Latitude, Longitude");
    }
    database_.Open(std::move(connection));
    AddStation("Vor", "VOR", OnGlobe({10, 0}));
    AddStation("Waypoint", "CTR", OnGlobe({5, 0}));
}

void LegTest::AddStation(const std::string& table, const std::string& identifier,
                         PointLatLon position) {
    // SQLite can't bind a table name, so it is joined into the text, while the values are bound.
    // The NULL makes SQLite assign the Id.
    database_.Select("INSERT INTO " + table + " VALUES (NULL, ?, ?, ?)",
                     {identifier, position.latitude, position.longitude}, &SqlRow::Int);
}

void LegTest::Compute(const std::vector<LegRecord>& records, Section section) {
    // The capture spans both steps, so Reports holds the lines of the leg computation and of the
    // row building.
    testing::internal::CaptureStderr();
    Legs = ComputeProcedureLegs(records, Field, Start, database_, Registry, diagnostics_);
    // Lets a test call Compute again without keeping rows of the previous run.
    Rows.clear();
    for (size_t i = 0; i < Legs.size(); ++i) {
        Rows.push_back(BuildLegElement(section, Legs, i, Field.Position, std::nullopt, DebugMode,
                                       Registry, diagnostics_));
    }
    std::istringstream errors(testing::internal::GetCapturedStderr());
    Reports.clear();
    for (std::string line; std::getline(errors, line);) {
        Reports.push_back(line);
    }
}

// Returns a copy, which outlasts the next Compute; a row that doesn't exist throws.
std::vector<PointLatLon> LegTest::Path(size_t row) const {
    const std::span<const PointLatLon> points = Rows.at(row).Points();
    return {points.begin(), points.end()};
}
