/*
 * Paints a few beams per redraw and remembers the angle, so that the next redraw goes on where
 * this one stopped. For each beam DrawRadar draws the runs as lines, turns the sweep if the beam
 * lies beyond a bound, and moves the angle on. Colours, pen and bounds are read from the registry
 * at each use, so a changed parameter needs no notice to the renderer. The scale and the increment
 * are taken from the last calls of their setters, which therefore come before DrawRadar.
 */
#include "radar/gdi_plus_draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "radar/weather_radar_state.h"

namespace nimbrel {
namespace {

// More than a sweep there and back at a tenth of a degree. Without a limit, one wrong number in a
// gauge would halt the simulator.
constexpr int32_t kMaxBeamsPerRedraw = 4096;

constexpr RenderModes kAntiAliased = {.Smoothing = 4, .TextRendering = 3};

constexpr Colour kDebugFill = 0xFF00FF00;
constexpr Colour kDebugText = 0xFFFF6633;
constexpr Pen kDebugFrame = {.Ink = 0xFFFFFF00, .Width = 2};
constexpr CanvasSize kDebugLineSize = {300, 24};
constexpr float kDebugFontPoints = 12;

// Counts over the life of the module and never goes down; it serves the debug line only.
uint32_t renderersMade = 0;

IntegerParameter ColourParameter(RadarLevel level) {
    switch (level) {
        case RadarLevel::Green: return param::GreenColor;
        case RadarLevel::Yellow: return param::YellowColor;
        case RadarLevel::Red: return param::RedColor;
        case RadarLevel::Magenta: return param::MagentaColor;
        case RadarLevel::Black: break;
    }
    // Outside the switch, so a value that is none of the levels is drawn as black too.
    return param::BlackColor;
}

// Opaque whatever the colour's alpha, because each beam must cover the sweep before it.
Colour Dimmed(Colour colour, int32_t brightness) {
    // The clamp keeps a channel within its eight bits; a share above 255 could spill into the next
    // channel. A channel of 200 at brightness 128 becomes 200 * 128 / 255 = 100, rounded down.
    const Colour share = std::clamp(brightness, 0, 255);
    const auto channel = [&](int shift) { return (colour >> shift & 0xFF) * share / 255 << shift; };
    return kBlack | channel(16) | channel(8) | channel(0);
}

// Halves go up, for negative values too: 2.5 gives 3 and -2.5 gives -2.
float Rounded(float value) {
    return static_cast<float>(ToInt32(std::floor(value + 0.5)));
}

}  // namespace

GdiPlusDraw::GdiPlusDraw(const PropertyRegistry& registry)
    : registry_(registry),
      angleIncrement_(static_cast<float>(registry.Get(param::AngleIncrement))) {
    ++renderersMade;
}

void GdiPlusDraw::SetAngleIncrement(double degrees) {
    // The sign held here is the direction, and the caller passes only a size: with -2 held, 3
    // degrees gives -3. Plain assignment would undo each turn at the next draw.
    angleIncrement_ = static_cast<float>(angleIncrement_ < 0 ? -degrees : degrees);
}

void GdiPlusDraw::SetScale(double hostScaleX, double hostScaleY) {
    const bool fixed = registry_.Get(param::FixedResolution) != 0;
    frame_.ScaleX = fixed ? 1 : static_cast<float>(hostScaleX);
    frame_.ScaleY = fixed ? 1 : static_cast<float>(hostScaleY);
}

bool GdiPlusDraw::DrawRadar(DeviceContext context, uint32_t updateCount) {
    if (!context) return false;
    // Must be set before the frame below is built from these settings.
    frame_.Modes = registry_.Get(param::AntiAlias) != 0 ? kAntiAliased : RenderModes{};
    const CanvasFrame frame(*canvas_, context, frame_);

    const RadarImage& picture = WeatherRadarState::Instance().DisplayImage();
    const RadarArea area = Area();
    const int32_t beams = std::min(registry_.Get(param::ScansPerFrame), kMaxBeamsPerRedraw);
    // The first redraw starts at the upper bound. A ScansPerFrame of zero or less draws no beam
    // and leaves the angle there.
    double angle = angle_.value_or(registry_.Get(param::MaxAngle));
    for (int32_t i = 0; i < beams; ++i) {
        Beam(area, angle).ForEachRun(picture, [this](const LevelRun& run) { DrawLevelLine(run); });
        // Follows the drawing, so that the wedge covers a beam beyond the bound, and precedes the
        // step, so that the step already leads back. With an upper bound of 150 and an increment
        // of 2, the beam at 152 is drawn, the increment becomes -2 and the next beam is at 150.
        TurnAtBound(area, angle);
        angle += angleIncrement_;
    }
    angle_ = angle;

    if (registry_.Get(param::DebugMode) != 0) DrawDebugItems(area.Bounds, updateCount);
    return true;
}

RadarArea GdiPlusDraw::Area() const {
    return {.Bounds = {static_cast<float>(registry_.Get(param::X)),
                       static_cast<float>(registry_.Get(param::Y)),
                       static_cast<float>(ToInt32(registry_.Get(param::SizeW))),
                       static_cast<float>(ToInt32(registry_.Get(param::SizeH)))},
            .AngleFactor = static_cast<float>(registry_.Get(param::AngleFactor))};
}

void GdiPlusDraw::DrawLevelLine(const LevelRun& run) {
    const Colour colour = registry_.Get(ColourParameter(run.Level));
    const Pen pen = {.Ink = Dimmed(colour, registry_.Get(param::Brightness)),
                     .Width = static_cast<float>(registry_.Get(param::PenSize))};
    canvas_->DrawLine(pen, run.From, run.To);
}

// The wedge wipes off what the pen's width has left beyond the bound.
void GdiPlusDraw::TurnAtBound(const RadarArea& area, double angle) {
    const auto upper = static_cast<float>(registry_.Get(param::MaxAngle));
    const auto lower = static_cast<float>(registry_.Get(param::MinAngle));
    const bool beyondBound = angle > upper || angle < lower;
    if (!beyondBound) return;

    angleIncrement_ = -angleIncrement_;
    const auto offset = static_cast<float>(registry_.Get(param::ClearEdgesOffset));
    // The sign has just been flipped, so a negative increment means that the sweep was rising and
    // has passed the upper bound.
    const Beam edge(area, angleIncrement_ < 0 ? upper + offset : lower - offset);
    canvas_->FillPolygon(registry_.Get(param::DebugMode) != 0 ? kDebugFill : kBlack, edge.Wedge());
}

void GdiPlusDraw::DrawDebugItems(const CanvasRect& bounds, uint32_t updateCount) {
    canvas_->DrawRectangle(kDebugFrame, {Rounded(bounds.X), Rounded(bounds.Y),
                                         Rounded(bounds.Width - 1), Rounded(bounds.Height - 1)});

    const std::string text =
        "M:0 U:" + std::to_string(updateCount) + " D:" + std::to_string(renderersMade) +
        " U:" + std::to_string(debugLineCount_++) +
        " S:0 E:" + std::to_string(WeatherRadarState::Instance().DispatchCount()) + " X:0";
    const float left = bounds.X + 1;
    // The line sits on the bottom edge of the bounds: with Y 10 and a height of 256 it starts at
    // 10 + 256 - 24 = 242.
    const float top = bounds.Height + bounds.Y - kDebugLineSize.Height;
    canvas_->FillRectangle(kDebugFill, {left, top, kDebugLineSize.Width, kDebugLineSize.Height});
    canvas_->DrawString(kDebugText, {.Text = text,
                                     .Face = {registry_.Get(param::Font), kDebugFontPoints},
                                     .Layout = {left, top}});
}

}  // namespace nimbrel
