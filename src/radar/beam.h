#pragma once

#include <array>
#include <functional>

#include "platform/canvas.h"
#include "radar/radar_image.h"

namespace nimbrel {

// Where on the gauge the radar lies. It is laid out in a square of 256 units, with the aircraft at
// the middle of the bottom edge.
struct RadarArea {
    CanvasRect Bounds;
    float AngleFactor = 1;  // narrows the fan
};

// A stretch of a beam over which the picture has one level.
struct LevelRun {
    RadarLevel Level;
    CanvasPoint From;
    CanvasPoint To;
};

// One ray of the sweep.
class Beam {
public:
    // The angle counts anticlockwise from the right, so 90 degrees is dead ahead.
    Beam(const RadarArea& area, double degrees);

    // Outward from the aircraft. Each run reaches one unit into the next, so no gap shows.
    void ForEachRun(const RadarImage& picture,
                    const std::function<void(const LevelRun&)>& visit) const;

    // The right-angled triangle between the beam and the level of its start, in whole numbers.
    std::array<CanvasPoint, 3> Wedge() const;

private:
    CanvasPoint InSquare(double radius) const;
    CanvasPoint OnGauge(double radius) const;

    RadarArea area_;
    float cosine_;
    float sine_;
};

}  // namespace nimbrel
