#include "radar/radar_picture.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace nimbrel {
namespace {

constexpr int32_t kMaxZoom = 16;
constexpr double kHoursPerSecond = 0.000277;
constexpr float kPixelsPerMile = 2.4F;  // at zoom 1

constexpr double kHalfWindow = kPictureSize / 2.0;
constexpr int kWindowPlay = kPatternSize - kPictureSize;

bool IsZoomStep(int32_t zoom) {
    return zoom <= kMaxZoom && zoom > 0 && std::has_single_bit(static_cast<uint32_t>(zoom));
}

}  // namespace

void RadarPicture::BuildPicture(const PatternLevelMap& pattern, AircraftMotion motion, int32_t zoom,
                                int64_t now) {
    if (!IsZoomStep(zoom)) return;
    const auto seconds = static_cast<double>(now - std::exchange(lastBuildTime_, now));
    const double miles = motion.GroundSpeedKnots * (seconds * kHoursPerSecond);
    const float pixelsPerMile = static_cast<float>(zoom) * kPixelsPerMile;
    CutWindowAhead(pattern, motion.HeadingRadians, miles * pixelsPerMile);

    RotatePicture(display_, scratch_, -motion.HeadingRadians);
    for (int32_t scale = 1; scale < zoom; scale *= 2) {
        scratch_ = display_;
        ZoomTwofold(display_, scratch_);
    }
}

// Moves the aircraft on over the pattern and cuts the window into the scratch image. A window that
// would touch the pattern's edge gives way to the one in the middle. The pattern is so small that
// in forward flight this happens every time: the picture turns with the aircraft, but stands still.
void RadarPicture::CutWindowAhead(const PatternLevelMap& pattern, double heading, double distance) {
    const double east = std::cos(std::numbers::pi / 2 - heading);
    const double north = std::sin(std::numbers::pi / 2 - heading);
    aircraft_ = {aircraft_.X + east * distance, aircraft_.Y - north * distance};

    const double left = std::trunc(aircraft_.X + east * kHalfWindow) - kHalfWindow;
    const double top = std::trunc(aircraft_.Y - north * kHalfWindow) - kHalfWindow;
    if (left > 0 && left < kWindowPlay && top > 0 && top < kWindowPlay) {
        CopyPatternWindow(scratch_, pattern, static_cast<int>(left), static_cast<int>(top));
    } else {
        CopyPatternWindow(scratch_, pattern, kWindowPlay / 2, kWindowPlay / 2);
        aircraft_ = kPatternCentre;
    }
}

}  // namespace nimbrel
