// Times a paint of a crowded map against the bare GDI+ calls that it comes down to.
#include <cmath>

#include "bench/map/replay.h"
#include "bench/table.h"
#include "flightplan/flight_plan.h"
#include "map/gdi_plus_draw.h"
#include "map/map_refresh.h"
#include "navdb/sqlite_database.h"
#include "properties/debug_properties.h"
#include "simhost/surface.h"

namespace {

constexpr DrawSize kSize{800, 800};
constexpr double kZoom = 40;
constexpr double kRadiusNm = 2 * kZoom;  // all of it is in view
constexpr int kPointCount = 1000;
constexpr int kRowCount = 60;
constexpr int kRounds = 21;

// Evenly over a disc, as the seeds of a sunflower.
LayerPoints ScatterPoints(const BitmapCache& bitmaps) {
    // Each point turns by this angle from the last, and the square root below keeps the density
    // even. Point 249 lies at 80 * sqrt(250 / 1000) = 40 miles, so a quarter of the points fill
    // half the radius, which is a quarter of the area.
    constexpr double kGoldenAngle = 137.5;
    LayerPoints points;
    for (int index = 0; index < kPointCount; ++index) {
        // Dealt out in turn, so that each layer has points all over the disc.
        const size_t layer = index % kMapLayerCount;
        const PointLatLon position = PointLatLon::FromBearingDistance(
            {}, index * kGoldenAngle, kRadiusNm * std::sqrt((index + 1.0) / kPointCount));
        points[layer].push_back({.Image = {"P" + std::to_string(1000 + index), position},
                                 .Picture = bitmaps.GetIcon(kMapLayers[layer].Icons.BuiltIn)});
    }
    return points;
}

// An outward spiral, with a turn of 18 points in every fifth leg.
FlightPlan SpiralPlan() {
    FlightPlan plan;
    for (int index = 0; index < kRowCount; ++index) {
        // Eighteen rows make a full turn, and each lies 80 / 60 = 1.33 miles further out than the
        // one before, so the last is on the rim.
        const PointLatLon fix =
            PointLatLon::FromBearingDistance({}, index * 20, kRadiusNm * (index + 1) / kRowCount);
        FlightPlanElement row = MakeFixRow({.Name = "FIX" + std::to_string(index),
                                            .Position = fix,
                                            .IsActive = index == kRowCount / 2});
        // The test of the index stands in the loop's condition, so the other rows get no points
        // here. Bearings 0 to 170 give the 18 points, on a half circle 3 miles from the fix.
        for (int bearing = 0; index % 5 == 0 && bearing < 180; bearing += 10) {
            row.Path->Points.push_back(PointLatLon::FromBearingDistance(fix, bearing, 3));
        }
        plan.Rows.push_back(std::move(row));
    }
    return plan;
}

// Handles count from 1 and the parameters from 0, so the handle must not be 0.
void Set(PropertyRegistry& registry, NumberParameter handle, double value) {
    registry.Parameters()[static_cast<size_t>(handle) - 1].Value = value;
}

}  // namespace

int main() {
    PropertyRegistry registry;
    Set(registry, param::ZoomInMeters, kZoom);
    Set(registry, param::CenterX, kSize.Width / 2);
    Set(registry, param::CenterY, kSize.Height / 2);
    Diagnostics diagnostics(registry);
    SqliteDatabase database(diagnostics);
    const FlightPlan plan = SpiralPlan();
    const BitmapCache bitmaps;
    const DebugSwitches debug;
    const MapRefresh refresh;
    const LayerPoints points = ScatterPoints(bitmaps);
    // One lambda serves both the recording and the timed paint, so both go through the same
    // drawing code with the same input.
    const auto paint = [&](Canvas& canvas, DeviceContext context) {
        GdiPlusDraw painter({registry, database, plan, bitmaps, debug, refresh}, canvas);
        painter.SetScale(kSize, 1, 1);
        painter.DrawMap(context, points);
    };

    // This paint is not timed. The recording takes the place of the device context.
    RecordingCanvas recorder;
    Recording recording;
    paint(recorder, &recording);
    // Made before the race, so that its preparation does not count as the yardstick's time.
    const Replay replay(recording);

    const std::unique_ptr<Canvas> canvas = Canvas::Make();
    const std::unique_ptr<Surface> ours = Surface::Make(kSize);
    const std::unique_ptr<Surface> theirs = Surface::Make(kSize);
    const Timing timing = Race(
        kRounds, [&] { paint(*canvas, ours->Context()); },
        [&] { replay.Paint(static_cast<HDC>(theirs->Context())); });

    // Each point and each row must have left one label and one icon, 1,060 of each. Equal pixels
    // alone would not prove that, because the replay draws only what was recorded and so would
    // lack the same things.
    const bool complete = recording.All<RecordedText>().size() == kPointCount + kRowCount &&
                          recording.All<RecordedBitmap>().size() == kPointCount + kRowCount;
    Table table;
    table.AddTiming("map paint, 1,000 points and 60 rows", timing, 1.25,
                    complete && ours->Pixels()->Pixels == theirs->Pixels()->Pixels);
    return table.ExitCode();
}
