#pragma once

#include <cstdint>

#include "radar/radar_image.h"

namespace nimbrel {

struct AircraftMotion {
    double HeadingRadians = 0;
    double GroundSpeedKnots = 0;
};

// The picture that the beam sweeps: the part of a pattern that lies ahead of the aircraft, heading
// up. It is built within its own two images, and allocates nothing.
class RadarPicture {
public:
    const RadarImage& DisplayImage() const { return display_; }

    // The time is in seconds. At a zoom other than 1, 2, 4, 8 or 16 the picture stays as it is.
    void BuildPicture(const PatternLevelMap& pattern, AircraftMotion motion, int32_t zoom,
                      int64_t now);
    void Blank() { display_ = {}; }

private:
    struct PatternPoint {
        double X;
        double Y;
    };
    static constexpr PatternPoint kPatternCentre = {kPatternSize / 2.0, kPatternSize / 2.0};

    void CutWindowAhead(const PatternLevelMap& pattern, double heading, double distance);

    RadarImage display_{};
    RadarImage scratch_{};
    PatternPoint aircraft_ = kPatternCentre;
    int64_t lastBuildTime_ = 0;
};

}  // namespace nimbrel
