/*
 * Checks how the radar sweeps its beam over the screen, by reading back what a frame recorded on
 * the canvas. One test cuts single beams into runs directly; the others set parameters on the
 * radar or properties on its gauge and look at the recorded calls, or at whether a redraw took
 * place. Beams leave from the bottom centre and are squeezed sideways by 0.65, which BeamAngles
 * undoes. The sweep carries its angle over from one frame to the next, so the order of redraws
 * within a test matters.
 */
#include <cmath>
#include <numbers>

#include "radar/beam.h"
#include "tests/radar/radar_test.h"

namespace nimbrel {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

using SweepTest = RadarTest;

auto Near(float x, float y) {
    return FieldsAre(FloatNear(x, 0.01F), FloatNear(y, 0.01F));
}

auto AreDegrees(const std::vector<double>& angles) {
    return Pointwise(DoubleNear(0.001), angles);
}

// Over a black picture each beam is one line.
std::vector<double> BeamAngles(const Recording& frame) {
    std::vector<double> angles;
    for (const RecordedLine& line : frame.All<RecordedLine>()) {
        // Beams leave from (128, 256) and y grows downwards, hence 256 less the end's y. Without
        // the division by 0.65 a slanted beam would come out steeper than the angle it was drawn
        // for.
        const double radians = std::atan2(256 - line.To.Y, (line.To.X - 128) / 0.65);
        angles.push_back(radians * 180 / std::numbers::pi);
    }
    return angles;
}

TEST(Beam, IsCutIntoRunsOfOneLevel) {
    RadarImage picture{};
    for (int row = 150; row < 300; ++row) {  // units 100 to 200 from the top
        picture[row].fill(RadarLevel::Green);
    }
    const auto runsAt = [&](double degrees) {
        std::vector<LevelRun> runs;
        // The box starts at (10, 20) and measures 128 by 512, so beams leave from (74, 532), and
        // at 90 degrees a unit is 2 high. The first sample lies 12.8 units out: 532 - 25.6 =
        // 506.4. Black ends at 416.4, one step past the 418.4 where green starts, so neighbouring
        // runs overlap and leave no gap.
        Beam({{10, 20, 128, 512}, 0.65F}, degrees).ForEachRun(picture, [&](const LevelRun& run) {
            runs.push_back(run);
        });
        return runs;
    };
    EXPECT_THAT(runsAt(90),
                ElementsAre(FieldsAre(RadarLevel::Black, Near(74, 506.4F), Near(74, 416.4F)),
                            FieldsAre(RadarLevel::Green, Near(74, 418.4F), Near(74, 216.4F)),
                            FieldsAre(RadarLevel::Black, Near(74, 218.4F), Near(74, 24.4F))));

    // This one leaves the picture at its side, and its last run still goes on to the end.
    EXPECT_THAT(runsAt(10), ElementsAre(FieldsAre(RadarLevel::Black, Near(78.097F, 527.555F),
                                                  Near(155.232F, 443.856F))));
    EXPECT_THAT(runsAt(270), IsEmpty());
    EXPECT_THAT(runsAt(NAN), IsEmpty());
}

TEST_F(SweepTest, SwingsBetweenItsBounds) {
    Radar->Set("MaxAngle", 140);
    Radar->Set("MinAngle", 40);
    Radar->Set("ScansPerFrame", 4);
    // The reference stays with the canvas's recording, so after the second Redraw it shows the new
    // frame.
    const Recording& frame = Redraw();
    // The beam at 140.3 is past the maximum and still drawn; only then does the sweep turn back.
    // The turn clears one wedge, 1.2 degrees beyond the bound.
    EXPECT_THAT(BeamAngles(frame), AreDegrees({140, 140.3, 140, 139.7}));
    EXPECT_THAT(
        frame.All<RecordedPolygon>(),  // at 141.2 degrees
        ElementsAre(FieldsAre(kBlack, ElementsAre(Near(121, 247), Near(0, 247), Near(0, 97)))));

    Radar->Set("AngleIncrement", 50);
    Redraw();
    // The first angle was still stepped by the old 0.3, from 139.7. Steps of 50 then lead to 39.4,
    // below the minimum, and back.
    EXPECT_THAT(BeamAngles(frame), AreDegrees({139.4, 89.4, 39.4, 89.4}));
    EXPECT_THAT(
        frame.All<RecordedPolygon>(),  // at 38.8 degrees
        ElementsAre(FieldsAre(kBlack, ElementsAre(Near(134, 247), Near(256, 247), Near(256, 97)))));
}

TEST_F(SweepTest, TurnsAtEveryBeamWithTheDefaultBounds) {
    const Recording& frame = Redraw();
    EXPECT_THAT(BeamAngles(frame), AreDegrees({40, 39.7, 40, 39.7, 40, 39.7, 40, 39.7}));
    // Eight beams make eight turns, and a turn brings one wedge.
    EXPECT_THAT(frame.All<RecordedPolygon>(), SizeIs(8));
}

TEST_F(SweepTest, RedrawsOnTheTimerOrAChangeOfBrightness) {
    EXPECT_TRUE(Radar->Frame());
    Host.Frame(17);
    EXPECT_FALSE(Radar->Frame());
    Host.Frame(1);
    EXPECT_TRUE(Radar->Frame());

    // 254.5 changes nothing and 254.4 does, as fits a value that is rounded to a whole number
    // before it is compared.
    MainGauge->Set("brightness", 254.5);
    EXPECT_FALSE(Radar->Frame());
    MainGauge->Set("brightness", 254.4);
    EXPECT_TRUE(Radar->Frame());
    EXPECT_FALSE(Radar->Frame());

    // A redraw is due after these 18 frames, so the refusals below come from the null arguments
    // and not from the timer.
    Host.Frame(18);
    Radar->Drawable().Update();
    EXPECT_FALSE(Radar->Drawable().Draw(nullptr, {}, Radar->Screen().Context(), nullptr));
    EXPECT_FALSE(Radar->Drawable().Draw(&*Radar, {}, nullptr, nullptr));
}

TEST_F(SweepTest, DimsThePens) {
    Radar->Set("BlackColor", 0x10FF8003);
    Radar->Set("PenSize", 3.5);
    // Channels scale by brightness / 255 and lose their fraction: 128 turns FF, 80 and 03 into 80,
    // 40 and 01. 300 counts as 255, and the alpha of 10 gives way to FF.
    const std::pair<double, Colour> cases[] = {
        {128, 0xFF804001}, {300, 0xFFFF8003}, {-5, kBlack}, {NAN, kBlack}};
    for (const auto& [brightness, colour] : cases) {
        MainGauge->Set("brightness", brightness);
        const Pen pen = Redraw().All<RecordedLine>().at(0).Stroke;
        EXPECT_EQ(pen.Ink, colour) << brightness;
        EXPECT_EQ(pen.Width, 3.5);
    }

    // The property still holds NaN from the loop, which by itself gives black.
    Radar->Set("Brightness", 255);  // the parameter goes before the property
    EXPECT_EQ(Redraw().All<RecordedLine>().at(0).Stroke.Ink, 0xFFFF8003);
}

TEST_F(SweepTest, FollowsTheHostsScaleUnlessTheResolutionIsFixed) {
    Radar->SetScale(2, 3);
    EXPECT_THAT(Redraw().Settings,
                FieldsAre(2, 3, RenderModes{.Smoothing = 4, .TextRendering = 3}));
    Radar->Set("FixedResolution", 1);
    Radar->Set("AntiAlias", 0);
    EXPECT_THAT(Redraw().Settings, FieldsAre(1, 1, RenderModes{}));
}

TEST_F(SweepTest, ShowsCountersInDebugMode) {
    Radar->Set("DebugMode", 1);
    EXPECT_EQ(Redraw().All<RecordedPolygon>().at(0).Ink, 0xFF00FF00);
    Radar->Frame();

    // Without beams only the frame, the text's background and the text are left. The text's box
    // ends at the bottom of the whole units: 10.25 + 200 - 24 = 186.25.
    Radar->Set("ScansPerFrame", 0);
    Radar->Set("X", 4.5);
    Radar->Set("Y", 10.25);
    Radar->Set("SizeH", 200.9);
    Radar->Set("Font", "Arial");
    EXPECT_THAT(
        Redraw().Calls,
        ElementsAre(testing::VariantWith<RecordedRectangle>(FieldsAre(
                        FieldsAre(0xFFFFFF00, 2, LineJoin::Miter), CanvasRect{5, 10, 255, 199})),
                    testing::VariantWith<RecordedFill>(
                        FieldsAre(0xFF00FF00, CanvasRect{5.5, 186.25, 300, 24})),
                    testing::VariantWith<RecordedText>(FieldsAre(
                        0xFFFF6633, "M:0 U:3 D:1 U:1 S:0 E:1 X:0", "Arial", 12,
                        CanvasRect{5.5, 186.25}, TextAlignment::TopLeft, testing::IsFalse()))));
}

TEST_F(SweepTest, SurvivesAnyNumberFromTheGauge) {
    Radar->Set("DebugMode", 1);
    Radar->Set("ScansPerFrame", INT32_MAX);
    EXPECT_THAT(Redraw().All<RecordedLine>(), SizeIs(4096));

    Radar->Set("ScansPerFrame", 2);
    for (const char* name : {"X", "Y", "SizeW", "SizeH", "AngleFactor", "PenSize",
                             "ClearEdgesOffset", "MinAngle", "MaxAngle", "AngleIncrement"}) {
        // 3e9 is beyond the range of int32_t. 1.0 comes last, so a parameter is finite again
        // before the next one is tried.
        for (const double value : {std::nan(""), HUGE_VAL, -1e300, 3e9, 1.0}) {
            Radar->Set(name, value);
            Redraw();
        }
    }
}

}  // namespace
}  // namespace nimbrel
