/*
 * Follows one radar beam across a picture and gives its points in gauge coordinates. ForEachRun
 * steps outwards and joins equal levels into runs, while Wedge gives three corners. Both rely on
 * OnGauge, which stretches the 256-unit square of InSquare to the area's bounds.
 */
#include "radar/beam.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/numbers.h"

namespace nimbrel {
namespace {

constexpr float kSquareSize = 256;
constexpr double kInnerRadius = 12.8F;
constexpr double kOuterRadius = 253.44;

float ToRadians(double degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180);
}

std::optional<RadarLevel> LevelAt(const RadarImage& picture, CanvasPoint inSquare) {
    // kSquareSize is a float, so the division keeps its fraction.
    constexpr double kPixelsPerUnit = kPictureSize / kSquareSize;
    const auto* row = GetAtOrNull(picture, ToInt32(kPixelsPerUnit * inSquare.Y));
    const auto* level = row ? GetAtOrNull(*row, ToInt32(kPixelsPerUnit * inSquare.X)) : nullptr;
    return level ? std::optional(*level) : std::nullopt;
}

CanvasPoint Truncated(CanvasPoint point) {
    return {static_cast<float>(ToInt32(point.X)), static_cast<float>(ToInt32(point.Y))};
}

}  // namespace

Beam::Beam(const RadarArea& area, double degrees)
    : area_(area), cosine_(std::cos(ToRadians(degrees))), sine_(std::sin(ToRadians(degrees))) {}

void Beam::ForEachRun(const RadarImage& picture,
                      const std::function<void(const LevelRun&)>& visit) const {
    std::optional<RadarLevel> runLevel;
    double runStart = 0;
    double radius = kInnerRadius;
    for (; radius < kOuterRadius; radius += 1) {
        const std::optional<RadarLevel> level = LevelAt(picture, InSquare(radius));
        // A point without a level does not end the run, which bridges the gap.
        if (!level || level == runLevel) continue;
        // Runs overlap by one step: if the level changes at 14.8, the old run ends at 15.8 and the
        // new one starts at 14.8.
        if (runLevel) visit({*runLevel, OnGauge(runStart), OnGauge(radius + 1)});
        runLevel = level;
        runStart = radius;
    }
    // The loop leaves radius at about 253.8, the first step past the outer radius, and the last
    // run ends there.
    if (runLevel) visit({*runLevel, OnGauge(runStart), OnGauge(radius)});
}

std::array<CanvasPoint, 3> Beam::Wedge() const {
    const CanvasPoint start = Truncated(OnGauge(kInnerRadius));
    const CanvasPoint end = Truncated(OnGauge(kOuterRadius));
    // The middle corner takes X from the end and Y from the start, which makes a right triangle
    // with the beam as its long side.
    return {start, {end.X, start.Y}, end};
}

// The beam starts at the bottom centre, and Y grows downwards. With an AngleFactor of 1, radius
// 100 lies at (228, 256) for 0 degrees and at about (128, 156) for 90.
CanvasPoint Beam::InSquare(double radius) const {
    return {static_cast<float>(cosine_ * radius * area_.AngleFactor + kSquareSize / 2),
            static_cast<float>(kSquareSize - sine_ * radius)};
}

CanvasPoint Beam::OnGauge(double radius) const {
    const CanvasPoint point = InSquare(radius);
    const CanvasRect& bounds = area_.Bounds;
    return {bounds.Width / kSquareSize * point.X + bounds.X,
            bounds.Height / kSquareSize * point.Y + bounds.Y};
}

}  // namespace nimbrel
