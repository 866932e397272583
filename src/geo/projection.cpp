/*
 * Converts degrees to the simulator's fixed-point form and places such positions on a heading-up
 * map in pixels. The projection and the cut test both work on differences from a reference
 * position, taken modulo 2^64, so a map near the antimeridian needs no special case.
 */
#include "geo/projection.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kMeridianMetres = 40007000;
constexpr double kEquatorMetresPerDegree = 111319.44444444444;
// Two pi divided by kMeridianMetres times 2^32, so the two constants must change together.
constexpr double kRadiansPerLatitudeUnit = 3.656655283481889e-17;

// The simulator works with the upper 48 bits.
double Upper48(int64_t word) {
    return static_cast<double>(word & ~int64_t{0xFFFF});
}

// Subtracts as unsigned because signed overflow is undefined. From 179 to -179 degrees the raw
// -358 wraps to +2.
double WrappedDifference(int64_t a, int64_t b) {
    return Upper48(static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)));
}

}  // namespace

FixedPointPosition FixedPointPosition::FromDegrees(PointLatLon position) {
    return {.Latitude = int64_t{ToInt32(position.latitude / 360 * kMeridianMetres)} << 32,
            .Longitude = ToInt64(position.longitude * (kTwoTo32 / 360) * kTwoTo32)};
}

PixelOffset LatLonToPixel(FixedPointPosition reference, FixedPointPosition point,
                          double headingRadians, double zoom, double scaleX, double scaleY) {
    const double north = WrappedDifference(point.Latitude, reference.Latitude) / kTwoTo32;
    const double east = WrappedDifference(point.Longitude, reference.Longitude) / kTwoTo32 *
                        (360 / kTwoTo32) * kEquatorMetresPerDegree *
                        std::cos(Upper48(reference.Latitude) * kRadiansPerLatitudeUnit);
    const double cosine = std::cos(headingRadians);
    const double sine = std::sin(headingRadians);
    const double scale = 18.52 / zoom;
    // Y grows downward: at a heading of 90 degrees a point due east gets X 0 and a negative Y,
    // straight ahead.
    return {.X = ToInt32((cosine * east - sine * north) * scaleX * 0.005 * scale),
            .Y = ToInt32((-sine * east - cosine * north) * scaleY * 0.005 * scale)};
}

bool CrossesFarMeridian(FixedPointPosition reference, FixedPointPosition from,
                        FixedPointPosition to) {
    constexpr double kHalfTurn = kTwoTo32 * kTwoTo32 / 2;
    // Offsets of 170 and -170 degrees differ by 340, more than half a turn, so the short way
    // crosses; 80 and -80 differ by 160 and do not.
    return std::abs(WrappedDifference(to.Longitude, reference.Longitude) -
                    WrappedDifference(from.Longitude, reference.Longitude)) > kHalfTurn;
}
