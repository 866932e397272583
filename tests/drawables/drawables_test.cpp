/*
 * Draws icons, labels, legs and debug points on a canvas that records its calls, and checks the
 * calls instead of pixels. A test adjusts the fixture's window or style, draws through one of the
 * helpers and inspects Drawn, which holds just the latest drawing. With the window as it starts
 * out, a point so many miles east of the aircraft lies that many units right of x = 100.
 */
#include <cmath>

#include "drawables/bitmap_cache.h"
#include "drawables/draw_debug_point.h"
#include "drawables/draw_path.h"
#include "drawables/image_style.h"
#include "drawables/path_style.h"
#include "geo/geodesy.h"
#include "tests/support/recording_matchers.h"

using namespace testing;

namespace {

// At this zoom a nautical mile along the equator is one unit.
constexpr double kZoom = 0.0926 * 111319.444 * 180 / (M_PI * kEarthRadiusNm);

PointLatLon East(double miles) {
    return {.latitude = 0, .longitude = miles / kEarthRadiusNm * 180 / M_PI};
}

class Drawables : public Test {
protected:
    // Draws with the aircraft at 0, 0, which is shown at (100, 50).
    template <typename Drawable, typename... Arguments, typename... Given>
    const Recording& Draw(void (Drawable::*draw)(const MapView&, Arguments...) const,
                          const Drawable& drawable, Given&&... arguments) {
        // The frame spans the call and has ended by the time the caller reads Drawn. The view is
        // built anew for each drawing, so changes to Window count from the next one.
        const CanvasFrame frame(Surface, &Drawn, {});
        (drawable.*draw)(MapView(Surface, Window), arguments...);
        return Drawn;
    }

    // With the 14 x 14 icon of an airport.
    const Recording& DrawImageAt(PointLatLon position, const std::string& name = "ABC") {
        return Draw(&DrawImage::Draw, DrawImage{name, position}, Bitmaps.GetIcon(Icon::Airport),
                    Style);
    }

    const Recording& DrawLeg(PointLatLon from, PointLatLon to, const PathStyle& style) {
        return Draw(&DrawPath::DrawLines, DrawPath{{from, to}}, style);
    }

    RecordingCanvas Surface;
    Recording Drawn;
    BitmapCache Bitmaps;
    MapWindow Window{.Zoom = kZoom, .Centre = {100, 50}, .Extent = {400, 100}};
    ImageStyle Style{.Label = {.Face = {"Arial", 10}, .Offset = {3, 4}}};
};

TEST_F(Drawables, LabelAndBoxLieWhereTheStyleSays) {
    using enum TextAlignment;
    // The point is (100, 50) and the offset (3, 4). Aligned top left, the text starts one unit
    // further right, and an icon moves it by half of its 14 units: 100 + 7 + 3 + 1 = 111 and 50 -
    // 7 + 4 = 47.
    const struct {
        TextAlignment Alignment;
        bool Icon;
        bool Box;
        float Border;
        CanvasPoint Layout;
        // The text measures 30 by 10, and a border of 2 makes that 34 by 14. Centred on (103, 54),
        // the box starts at 103 - 15 = 88, or at 103 - 17 = 86 with the border.
        std::vector<CanvasRect> Boxes;
    } cases[] = {
        {TopLeft, true, false, 0, {111, 47}, {}},
        {TopLeft, false, false, 0, {104, 54}, {}},
        {TopLeft, true, true, 0, {111, 47}, {{111, 47, 30, 10}}},
        {TopLeft, true, false, 2, {111, 47}, {{111, 47, 34, 14}}},
        {Centre, true, true, 0, {103 - 1024, 54 - 128}, {{88, 49, 30, 10}}},
        {Centre, true, false, 2, {103 - 1024, 54 - 128}, {{86, 47, 34, 14}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Style.IconEnabled = test.Icon;
        Style.Label.Alignment = test.Alignment;
        Style.Label.HasBox = test.Box;
        Style.Label.Border.Width = test.Border;
        DrawImageAt({0, 0});

        // The text has to be the last call, so that no box covers it.
        const auto label = std::get<RecordedText>(Drawn.Calls.back());
        EXPECT_EQ(label.Layout, (CanvasRect{test.Layout.X, test.Layout.Y, 2048, 256}));
        EXPECT_EQ(label.Border.has_value(), test.Border > 0);
        std::vector<CanvasRect> boxes;
        for (const RecordedFill& fill : Drawn.All<RecordedFill>()) {
            boxes.push_back(fill.Bounds);
        }
        EXPECT_EQ(boxes, test.Boxes);
        EXPECT_THAT(Drawn.All<RecordedRectangle>(), SizeIs(boxes.size()));
        EXPECT_THAT(Drawn.All<RecordedBitmap>(), SizeIs(test.Icon));
    }
}

TEST_F(Drawables, IconIsCentredOnWholeUnits) {
    Window.Centre = {100.4F, 50.6F};
    // The result fits a centre rounded to (100, 51) before the miles are added: 120.5 - 7 loses
    // its half and gives 113, and 51 - 7 gives 44. Rounding only the sum, 113.9, would give 114.
    EXPECT_THAT(DrawImageAt(East(20.5), "").Calls,
                ElementsAre(VariantWith<RecordedBitmap>(
                    Field(&RecordedBitmap::Bounds, CanvasRect{113, 44, 14, 14}))));
}

TEST_F(Drawables, OverlongNameIsShownAsAnError) {
    EXPECT_THAT(Labels(DrawImageAt({0, 0}, std::string(32, 'A'))),
                ElementsAre(std::string(32, 'A')));
    // The message keeps to the same limit of 32 characters: 14 for the prefix and 18 of the name.
    EXPECT_THAT(Labels(DrawImageAt({0, 0}, std::string(33, 'A'))),
                ElementsAre("Buffer error: " + std::string(18, 'A')));
}

TEST_F(Drawables, WhatCannotBeProjectedIsNotDrawn) {
    EXPECT_THAT(DrawImageAt({NAN, 0}).Calls, IsEmpty());
    EXPECT_THAT(DrawLeg({0, 0}, {0, NAN}, {.StepNm = 100}).Calls, IsEmpty());
    Window.Zoom = 0;
    EXPECT_THAT(DrawImageAt(East(1)).Calls, IsEmpty());
    EXPECT_THAT(DrawLeg({0, 0}, East(1), {.StepNm = 100}).Calls, IsEmpty());
}

TEST_F(Drawables, LongSegmentIsSteppedAndItsRestJoinsTheLastStep) {
    const auto ends = [&](double miles) {
        std::vector<float> found;
        DrawLeg(East(0.5), East(0.5 + miles), {.StepNm = 100, .MarkSteps = true});
        for (const RecordedLine& line : Drawn.All<RecordedLine>()) {
            found.push_back(line.To.X - 100);
        }
        return found;
    };
    EXPECT_THAT(ends(99), ElementsAre(99));
    EXPECT_THAT(Drawn.All<RecordedEllipse>(), IsEmpty());

    // The first line ends where the leg begins, and the last runs 150 miles, from 100 to 250,
    // instead of leaving a rest of 50 after a step at 200.
    EXPECT_THAT(ends(250), ElementsAre(0, 100, 250));
    ASSERT_THAT(Drawn.All<RecordedEllipse>(), SizeIs(3));
    EXPECT_EQ(Drawn.All<RecordedEllipse>()[1].Bounds, (CanvasRect{195, 45, 10, 10}));
}

TEST_F(Drawables, AnyStepDistanceEnds) {
    // Each of these acts as a step of one mile: lines end at 0, 1 and so on to 49, and the last at
    // 50.5, which makes 51.
    for (const double step : {0.0, -5.0, 1e-300, double{NAN}}) {
        EXPECT_THAT(DrawLeg({0, 0}, East(50.5), {.StepNm = step}).Calls, SizeIs(51)) << step;
    }
}

TEST_F(Drawables, LineFromFarAwayKeepsItsCourseThroughTheWindow) {
    Window.Zoom = 0.001;
    const auto lines = DrawLeg({-0.5, -0.5}, {0.5, 0.5}, {.StepNm = 100}).All<RecordedLine>();
    ASSERT_THAT(lines, SizeIs(1));
    // The ends of the leg lie millions of units away at this zoom. Those drawn are cut to just
    // outside the window but must stay on the same line.
    for (const CanvasPoint end : {lines[0].From, lines[0].To}) {
        EXPECT_THAT(std::abs(end.X), AllOf(Gt(500), Lt(3000)));
        // A degree of latitude is 40007000 / 360 = 111130.6 m, a little less than one of longitude
        // at the equator, so the slope is 0.9983. The tolerance is tight enough to reject 1.
        EXPECT_NEAR((50 - end.Y) / (end.X - 100), 40007000 / 360.0 / 111319.444, 0.001);
    }
    EXPECT_THAT(DrawLeg({0.1, -0.5}, {0.1, 0.5}, {.StepNm = 100}).Calls, IsEmpty());
}

TEST_F(Drawables, LegAcrossTheMeridianOppositeTheAircraftDoesNotCrossTheMap) {
    EXPECT_THAT(DrawLeg({0, 179.5}, {0, -179.5}, {.StepNm = 100}).Calls, IsEmpty());
    Window.Aircraft = {0, 179};
    EXPECT_THAT(DrawLeg({0, 179.5}, {0, -179.5}, {.StepNm = 100}).Calls, SizeIs(1));
    // Seen from 179 degrees east, the opposite meridian is 1 degree west, which this leg crosses.
    EXPECT_THAT(DrawLeg({0, 5}, {0, -5}, {.StepNm = 100}).Calls, IsEmpty());
}

TEST_F(Drawables, DebugPointPulsesAndRestsOnItsEndFrames) {
    const Icon frames[] = {Icon::DebugFrame1, Icon::DebugFrame2, Icon::DebugFrame3,
                           Icon::DebugFrame4, Icon::DebugFrame5};
    const DrawDebugPoint point{.Name = "dRF-ARC"};
    // The animation carries on from one drawing to the next, and both end frames are shown twice
    // running.
    for (const int frame : {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1}) {
        const auto drawn = Draw(&DrawDebugPoint::Draw, point, Bitmaps).All<RecordedBitmap>().at(0);
        EXPECT_EQ(drawn.Image, Bitmaps.GetIcon(frames[frame]));
        EXPECT_EQ(drawn.Bounds, (CanvasRect{90, 40, 21, 21}));
    }
    EXPECT_EQ(Drawn.All<RecordedText>().at(0).Layout, (CanvasRect{111.5F, 40, 0, 0}));
}

TEST_F(Drawables, EveryIconHasItsSizeAndColourOnATransparentGround) {
    constexpr Colour kWhite = 0xFFFFFFFF, kCyan = 0xFF00ADEE, kMagenta = 0xFFEC008D;
    constexpr Colour kOrange = 0xFFE64500, kYellow = 0xFFE6C500;
    const struct {
        // The ids count as if they were decimal: 0x1009 is followed by 0x1010.
        std::vector<int32_t> Ids;
        int32_t Size;
        Colour Ink;
    } groups[] = {
        {{0x1001}, 18, kWhite},
        {{0x1002}, 18, kCyan},
        {{0x1003}, 18, kMagenta},
        {{0x1004, 0x1007, 0x1010, 0x1013, 0x1016}, 14, kWhite},
        {{0x1005, 0x1008, 0x1011, 0x1014, 0x1017}, 14, kCyan},
        {{0x1006, 0x1009, 0x1012, 0x1015, 0x1018}, 14, kMagenta},
        {{0x1019, 0x1020, 0x1021, 0x1022, 0x1023}, 20, kOrange},
        {{0x1024}, 12, kYellow},
        {{0x1025}, 4, kCyan},
    };
    for (const auto& group : groups) {
        for (const int32_t id : group.Ids) {
            SCOPED_TRACE(id);
            const SharedBitmap icon = Bitmaps.GetIcon(static_cast<Icon>(id));
            ASSERT_TRUE(icon);
            // One pixel of the exact ink is enough, so blended edges do no harm.
            EXPECT_THAT(*icon, FieldsAre(group.Size, group.Size, Contains(group.Ink)));
            EXPECT_EQ(icon->At(0, 0) == kTransparent, group.Size > 4)
                << "only the dot fills its square";
        }
    }
}

}  // namespace
