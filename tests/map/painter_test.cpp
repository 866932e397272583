/*
 * Runs the real painter on a canvas that records its calls, so that colours, positions and order
 * can be checked without a window. The fixture owns what the painter reads: parameters, flight
 * plan, nearby points, bitmaps and debug switches. A test changes these through Set, AddRow or the
 * members and then calls Paint, which builds a new painter each time and returns Drawn. That
 * recording is the same object for every call, so what a test wants to keep past the next Paint it
 * has to copy.
 */
#include <numbers>

#include "flightplan/flight_plan.h"
#include "map/gdi_plus_draw.h"
#include "map/map_refresh.h"
#include "navdb/sqlite_database.h"
#include "properties/debug_properties.h"
#include "tests/support/recording_matchers.h"

using namespace testing;

namespace {

constexpr Colour kActive = 0xFF1EE042;
constexpr Colour kInactive = 0xFFFFFFFF;
constexpr Colour kMissed = 0xFF07A4DF;

class Painter : public Test {
protected:
    Painter() { Set(param::ZoomInMeters, 100.0); }

    template <typename Handle, typename Value>
    void Set(Handle handle, Value value) {
        // Handles count from 1 and slots from 0, so handle 1 is slot 0. A handle of 0 would wrap
        // round to a huge index.
        Registry.Parameters()[static_cast<size_t>(handle) - 1].Value = value;
    }

    // The surface is 200 by 100 pixels, whatever the scale.
    const Recording& Paint(double scale = 1) {
        GdiPlusDraw painter({Registry, Database, Plan, Bitmaps, Debug, Refresh}, Surface);
        painter.SetScale({200, 100}, scale, scale);
        EXPECT_TRUE(painter.DrawMap(&Drawn, Points));
        return Drawn;
    }

    FlightPlanElement& AddRow(const std::string& name, Section section = Section::Route) {
        // Rows lie along the equator, 0.1 degrees of longitude apart: the first at 0, the third at
        // 0.2. A title row counts too and leaves a gap.
        const PointLatLon position{0, 0.1 * static_cast<double>(Plan.Rows.size())};
        FlightPlanElement row =
            MakeFixRow({.Name = name, .Position = position, .CreatedBy = section});
        // The path has its own flag for the missed approach, apart from the section in CreatedBy.
        row.Path->MissedApproach = section == Section::MissedApproach;
        return Plan.Rows.emplace_back(std::move(row));
    }

    // Gives one colour for each line segment, in the order of drawing.
    std::vector<Colour> LineColours() {
        std::vector<Colour> colours;
        for (const RecordedLine& line : Paint().All<RecordedLine>()) {
            colours.push_back(line.Stroke.Ink);
        }
        return colours;
    }

    // The order matters: Reports is built on Registry, and Database on Reports.
    PropertyRegistry Registry;
    Diagnostics Reports{Registry};
    SqliteDatabase Database{Reports};
    FlightPlan Plan;
    BitmapCache Bitmaps;
    DebugSwitches Debug;
    MapRefresh Refresh;
    LayerPoints Points;
    RecordingCanvas Surface;
    Recording Drawn;
};

TEST_F(Painter, HostScaleMagnifiesTheMapUnlessItsResolutionIsFixed) {
    AddRow("A");
    Set(param::CenterX, 30.0);
    Set(param::CenterY, 20.0);
    // At scale 2 the surface measures 100 by 50 units, and the background goes 1 unit beyond each
    // edge. The icon is 18 units wide and centred on (30, 20), so it starts at 30 - 9 = 21 and 20
    // - 9 = 11.
    EXPECT_THAT(std::get<RecordedFill>(Paint(2).Calls.front()),
                FieldsAre(kBlack, CanvasRect{-1, -1, 102, 52}));
    EXPECT_EQ(Drawn.Settings.ScaleY, 2);
    EXPECT_EQ(Drawn.All<RecordedBitmap>().at(0).Bounds, (CanvasRect{21, 11, 18, 18}));

    Set(param::FixedResolution, 1);
    // With a fixed resolution the scale stays 1 and the surface keeps its 200 by 100 units. The
    // centre moves to (60, 40) instead, while the icon remains 18 wide: 60 - 9 = 51 and 40 - 9 =
    // 31.
    EXPECT_EQ(Paint(2).All<RecordedFill>().at(0).Bounds, (CanvasRect{-1, -1, 202, 102}));
    EXPECT_EQ(Drawn.Settings.ScaleY, 1);
    EXPECT_EQ(Drawn.All<RecordedBitmap>().at(0).Bounds, (CanvasRect{51, 31, 18, 18}));
}

TEST_F(Painter, RenderModeOutsideItsRangeIsTheDefault) {
    // An excess of 0 gives each mode its highest valid value, 1 goes just past it, and -8 makes
    // all six negative.
    const auto modes = [&](int32_t excess) {
        Set(param::CompositionMode, 1 + excess);
        Set(param::CompositionQuality, 4 + excess);
        Set(param::InterpolationMode, 7 + excess);
        Set(param::PixelOffsetMode, 4 + excess);
        Set(param::SmoothingMode, 4 + excess);
        Set(param::TextRenderingHint, 5 + excess);
        return Paint().Settings.Modes;
    };
    EXPECT_EQ(modes(0), (RenderModes{1, 4, 7, 4, 4, 5}));
    EXPECT_EQ(modes(1), RenderModes{});
    EXPECT_EQ(modes(-8), RenderModes{});
}

TEST_F(Painter, LegTakesThePenOfTheRowThatItLeadsTo) {
    AddRow("A");
    AddRow("B");
    Plan.Rows.push_back({.Title = FlightPlanTitle{"ARRIVAL"}});
    AddRow("C").Waypoint->IsActive = true;
    AddRow("D", Section::MissedApproach).Path->Points.push_back({0.1, 0.4});
    AddRow("E", Section::User);
    // The title row has no part in the line, so B leads straight to C. D has two points and adds a
    // segment of its own, and the user's row E, coming after the missed approach, keeps that pen.
    EXPECT_THAT(LineColours(), ElementsAre(kInactive, kActive, kMissed, kMissed, kMissed));

    Set(param::FlightPlanInactiveLineSize, 3.0);
    Set(param::FlightPlanActiveLineSize, 4.0);
    Set(param::FlightPlanFrustratedLineSize, 5.0);
    const auto lines = Paint().All<RecordedLine>();
    EXPECT_THAT((std::array{lines[0].Stroke.Width, lines[1].Stroke.Width, lines[2].Stroke.Width}),
                ElementsAre(3, 4, 5));

    // Row 4 is D, as the title counts. Being active wins over the missed approach on both of its
    // segments. B without points breaks the line on either side, so three of the five segments are
    // left.
    Plan.Rows[4].Waypoint->IsActive = true;
    Plan.Rows[1].Path->Points.clear();
    EXPECT_THAT(LineColours(), ElementsAre(kActive, kActive, kMissed));
}

TEST_F(Painter, HeadingIsUpAndALabelLiesAtItsOffsets) {
    Set(param::ZoomInMeters, 10.0);
    Set(param::Heading, std::numbers::pi / 2);
    AddRow("HERE");
    AddRow("EAST");  // 11,132 m away, at 108 m a unit
    // Heading is in radians, so the map has east up. The second row is 11,132 / 108 = 103 units
    // ahead, and Y is negative because it grows downwards.
    const CanvasPoint ahead = Paint().All<RecordedLine>().at(0).To;
    EXPECT_EQ(ahead.X, 0);
    EXPECT_EQ(ahead.Y, -103);

    const auto labelWithOffsets = [&](double x, double y) {
        Set(param::FlightPlanTextOffsetX, x);
        Set(param::FlightPlanTextOffsetY, y);
        return Paint().All<RecordedText>().at(0).Layout;
    };
    // Comparing two layouts cancels the label's normal place and leaves only the offsets.
    const CanvasRect plain = labelWithOffsets(0, 0);
    const CanvasRect moved = labelWithOffsets(3, 20);
    EXPECT_EQ(moved.X - plain.X, 3);
    EXPECT_EQ(moved.Y - plain.Y, 20);
}

TEST_F(Painter, LayersTakeTheirOwnTextStyleOnlyWhereTheCommonOneIsBlank) {
    Points[1].push_back({.Image = {.Name = "VOR"}});
    Set(param::NearestVorTextColor, Argb(0xFF112233));
    Set(param::NearestVorTextSize, 11.0);
    Set(param::NearestVorTextFont, std::string("Courier"));
    Set(param::NearestVorTextBorderSize, 1.5);
    Set(param::NearestVorTextBorderLineJoin, 7);
    Set(param::NearestVorTextMode, 5);
    // Colour, font and size come from the common style, which is still set, but the border already
    // comes from the layer. The line join of 7 is expected as Round, and the text mode of 5 as
    // TopLeft.
    EXPECT_THAT(Paint().All<RecordedText>(),
                ElementsAre(FieldsAre(0xFF07A4DF, "VOR", "Arial", 8, _, TextAlignment::TopLeft,
                                      Optional(FieldsAre(0xFF101010, 1.5, LineJoin::Round)))));

    // A common colour of 0, a size of 0 and an empty font count as blank, so the layer's own
    // values take over.
    Set(param::MapCyanColor, 0);
    Set(param::MapTextSize, 0.0);
    Set(param::MapTextFont, std::string());
    EXPECT_THAT(Paint().All<RecordedText>(),
                ElementsAre(FieldsAre(0xFF112233, "VOR", "Courier", 11, _, _, _)));
}

TEST_F(Painter, PlanLiesOnTopAndEachPartCanBeHidden) {
    Points[3].push_back({.Image = {.Name = "NEAR"}});
    AddRow("FIX").DebugDrawables = {DrawDebugPoint{.Name = "dCF"}};
    AddRow("NEXT").Waypoint->IsActive = true;
    Set(param::FlightPlanActiveFontColor, double{0xFFFF00FF});
    // This parameter alone doesn't bring up the debug label; the switch in Debug set further down
    // does.
    Set(param::DebugMode, 1);
    EXPECT_THAT(Labels(Paint()), ElementsAre("NEAR", "FIX", "NEXT"));
    EXPECT_EQ(Drawn.All<RecordedText>()[1].Ink, 0xFFFFFFFF);
    EXPECT_EQ(Drawn.All<RecordedText>()[2].Ink, 0xFFFF00FF);

    Debug.DebugMode = true;
    // Later labels lie on top: nearby points first, then the debug drawings, then the names of the
    // rows.
    EXPECT_THAT(Labels(Paint()), ElementsAre("NEAR", "dCF", "FIX", "NEXT"));

    // Hides the nearby points and the rows' names, but the debug drawing depends on neither.
    Set(param::DisableMapPoints, 1);
    Set(param::FlightPlanIcaoShowName, 0.0);
    EXPECT_THAT(Labels(Paint()), ElementsAre("dCF"));
}

TEST_F(Painter, RowShowsTheGaugesIconForItsStateOrElseItsOwn) {
    const std::string file = PROJECT_ROOT "/tests/map/beacon.bmp";
    // Stored under its path, which is the name that the icon parameters refer to.
    Bitmaps.StoreBitmap(file, LoadBitmapFromFile(file));
    AddRow("A").Waypoint->IsActive = true;
    AddRow("B");
    AddRow("C", Section::MissedApproach).Waypoint->IsActive = true;
    AddRow("D", Section::MissedApproach);

    // In the same order as the rows above, so that icon number n belongs to row n.
    const TextParameter icons[] = {param::FlightPlanActiveIcon, param::FlightPlanInactiveIcon,
                                   param::FlightPlanFrustratedActiveIcon,
                                   param::FlightPlanFrustratedInactiveIcon};
    for (size_t chosen = 0; chosen < 4; ++chosen) {
        Set(icons[chosen], file);
        const auto drawn = Paint().All<RecordedBitmap>();
        for (size_t row = 0; row < 4; ++row) {
            // Just the row whose state has the chosen icon may differ from the built-in one.
            EXPECT_EQ(drawn.at(row).Image == Bitmaps.GetIcon(Icon::FlightPlanPoint), row != chosen);
        }
        // A name without a stored bitmap falls back to the row's own icon, so the next round again
        // changes a single row.
        Set(icons[chosen], std::string("not loaded"));
    }
}

}  // namespace
