/*
 * Computes distances, courses, positions and crossings on a sphere, keeping nothing between calls.
 * Degrees become radians for the trigonometry, and nautical miles become arcs when divided by the
 * earth's radius. The functions that project a point all end in Destination, and the magnetic
 * variants apply the declination at the origin before they use the true-course calculation.
 */
#include "geo/geodesy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numbers.h"

namespace {

using std::atan2, std::cos, std::fmod, std::sin, std::sqrt;

constexpr double kPi = std::numbers::pi;

double Radians(double degrees) {
    return degrees * kRadiansPerDegree;
}

double Square(double value) {
    return value * value;
}

// The short way round, which may be across the antimeridian.
double DegreesEast(PointLatLon from, PointLatLon to) {
    // From 179 to -179 the plain difference is -358, and the remainder makes it 2.
    return std::remainder(to.longitude - from.longitude, 360);
}

// Rounding carries the argument past 1 for points very close together.
double Acos(double value) {
    return std::acos(std::clamp(value, -1.0, 1.0));
}

double Asin(double value) {
    return std::asin(std::clamp(value, -1.0, 1.0));
}

// The course and the arc are in radians.
PointLatLon Destination(PointLatLon start, double course, double arc) {
    const double phi1 = Radians(start.latitude);
    const double phi2 = Asin(cos(course) * sin(arc) * cos(phi1) + cos(arc) * sin(phi1));
    const double dlon = atan2(sin(course) * sin(arc) * cos(phi1), cos(arc) - sin(phi2) * sin(phi1));
    // The extra 3 pi keeps the dividend positive, and taking pi off again gives -180..180. Two
    // degrees east of 179 is 181 + 540 = 721, which leaves 1 and ends as -179.
    const double longitude = fmod(dlon + Radians(start.longitude) + 3 * kPi, 2 * kPi) - kPi;
    return {phi2 * kDegreesPerRadian, longitude * kDegreesPerRadian};
}

}  // namespace

PointLatLon PointLatLon::FromBearingDistance(PointLatLon start, double trueCourse,
                                             double distance) {
    return Destination(start, Radians(trueCourse), distance / kEarthRadiusNm);
}

PointLatLon PointLatLon::FromCourseDistance(PointLatLon start, double course, double distance,
                                            double courseOffset) {
    return FromBearingDistance(start, NormalizeCourse(course + courseOffset), distance);
}

PointLatLon PointLatLon::FromMagneticCourse(PointLatLon start, double magneticCourse,
                                            double distance, const MagneticSettings& magnetic) {
    return FromCourseDistance(start, magneticCourse, distance, Declination(start, magnetic));
}

PointLatLon PointLatLon::Interpolate(double fraction, PointLatLon from, PointLatLon to) {
    const double arc = CentralAngle(from, to);
    // Equal points have no arc between them, and the weights below would divide by its sine, 0.
    if (arc == 0) return from;
    // The weights of the two end points, as vectors from the earth's centre: fraction 0 gives 1
    // and 0, fraction 1 gives 0 and 1.
    const double a = sin((1 - fraction) * arc) / sin(arc);
    const double b = sin(fraction * arc) / sin(arc);
    const double phi1 = Radians(from.latitude);
    const double phi2 = Radians(to.latitude);
    const double lambda1 = Radians(from.longitude);
    const double lambda2 = Radians(to.longitude);
    const double x = a * cos(phi1) * cos(lambda1) + b * cos(phi2) * cos(lambda2);
    const double y = a * cos(phi1) * sin(lambda1) + b * cos(phi2) * sin(lambda2);
    const double z = a * sin(phi1) + b * sin(phi2);
    return {atan2(z, sqrt(x * x + y * y)) * kDegreesPerRadian, atan2(y, x) * kDegreesPerRadian};
}

double DistanceNm(PointLatLon from, PointLatLon to) {
    // Gives an exact 0, which the rounded arc cosine below need not do.
    if (from == to) return 0;
    const double phi1 = Radians(from.latitude);
    const double phi2 = Radians(to.latitude);
    const double dlon = Radians(to.longitude) - Radians(from.longitude);
    return Acos(cos(dlon) * cos(phi1) * cos(phi2) + sin(phi1) * sin(phi2)) * kEarthRadiusNm;
}

float DistanceNmHaversine(PointLatLon from, PointLatLon to) {
    // The clamp keeps both square roots real when rounding carries the sum just past 0 or 1.
    const double a = std::clamp(Square(sin(Radians(to.latitude - from.latitude) / 2)) +
                                    cos(Radians(from.latitude)) * cos(Radians(to.latitude)) *
                                        Square(sin(Radians(to.longitude - from.longitude) / 2)),
                                0.0, 1.0);
    return static_cast<float>(2 * atan2(sqrt(a), sqrt(1 - a)) * kEarthRadiusNm);
}

double CentralAngle(PointLatLon from, PointLatLon to) {
    const double phi1 = Radians(from.latitude);
    const double phi2 = Radians(to.latitude);
    const double dlon = Radians(from.longitude) - Radians(to.longitude);
    // The half-angle form keeps its precision for close points, where the cosine of the arc is
    // almost 1.
    return 2 * Asin(sqrt(cos(phi2) * cos(phi1) * Square(sin(dlon / 2)) +
                         Square(sin((phi1 - phi2) / 2))));
}

double FlatBearing(PointLatLon from, PointLatLon to) {
    // Measures from `to` back to `from` and then turns by 180, which moves the range of atan2 to
    // 0..360. Due north therefore comes out as about 360 rather than 0, and equal points give 0 +
    // 180.
    const double backwards =
        atan2(Radians(DegreesEast(to, from)), Radians(from.latitude - to.latitude));
    return backwards * kDegreesPerRadian + 180;
}

double TrueBearing(PointLatLon from, PointLatLon to) {
    const double phi1 = Radians(from.latitude);
    const double phi2 = Radians(to.latitude);
    const double dlon = Radians(to.longitude - from.longitude);
    const double y = sin(dlon) * cos(phi2);
    const double x = cos(phi1) * sin(phi2) - sin(phi1) * cos(phi2) * cos(dlon);
    return atan2(y, x) * kDegreesPerRadian;
}

int32_t InitialCourse(PointLatLon from, PointLatLon to, double offset) {
    // The offset goes in before wrapping and truncating: a bearing of -10.5 with no offset becomes
    // 349.5 and then 349.
    return ToInt32(NormalizeCourse(TrueBearing(from, to) + offset));
}

int32_t TrueCourse(PointLatLon from, PointLatLon to) {
    return InitialCourse(from, to, 0);
}

int32_t MagneticCourse(PointLatLon from, PointLatLon to, const MagneticSettings& magnetic) {
    // East declination is positive, so it is subtracted to go from true to magnetic: 100 true with
    // 5 east is 95.
    return InitialCourse(from, to, -Declination(from, magnetic));
}

// Solves the spherical triangle of the two origins (corners 1 and 2) and the intersection (3).
std::optional<PointLatLon> RadialIntersection(Radial first, Radial second, double maxDistance) {
    const double d12 = CentralAngle(first.Origin, second.Origin);
    // Equal origins leave no baseline to build the triangle on, and the divisions below would be
    // by 0.
    if (d12 == 0) return std::nullopt;

    const double phi1 = Radians(first.Origin.latitude);
    const double phi2 = Radians(second.Origin.latitude);
    const double divisor = sin(d12) * cos(phi1);
    const double ta = divisor != 0 ? Acos((sin(phi2) - cos(d12) * sin(phi1)) / divisor) : 0;
    const double tb = Acos((sin(phi1) - sin(phi2) * cos(d12)) / (sin(d12) * cos(phi2)));
    // The arc cosine covers only half a turn, so the side comes from the longitudes. From 0N 0E to
    // 0N 10E both arc cosines are 90 degrees, and the course out, t12, is 90 while the course
    // back, t21, is 270.
    const bool eastward =
        sin(Radians(second.Origin.longitude) - Radians(first.Origin.longitude)) > 0;
    const double t12 = eastward ? ta : 2 * kPi - ta;
    const double t21 = eastward ? 2 * kPi - tb : tb;

    const double t13 = Radians(NormalizeCourse(first.Course));
    const double t23 = Radians(NormalizeCourse(second.Course));
    // The angles between each radial and the baseline. Only their sines and cosines are used, so a
    // whole turn more or less changes nothing.
    const double a1 = fmod(t13 - t12 + kPi, 2 * kPi) - kPi;
    const double a2 = fmod(t21 - t23 + kPi, 2 * kPi) - kPi;
    const bool sameGreatCircle = sin(a1) == 0 && sin(a2) == 0;
    // With the baseline above, courses 45 and 315 give -45 and -45, on the same side, and they
    // meet. Courses 45 and 225 give -45 and 45, and they do not.
    const bool oppositeSides = sin(a1) * sin(a2) < 0;
    if (sameGreatCircle || oppositeSides) return std::nullopt;

    // The cosine of the angle at the intersection, from which the next line gets the arc from the
    // first origin to it.
    const double cosA3 = sin(a1) * sin(a2) * cos(d12) - cos(a1) * cos(a2);
    const double d13 = atan2(sin(d12) * sin(a1) * sin(a2), cos(a2) + cos(a1) * cosA3);
    const PointLatLon point = Destination(first.Origin, t13, d13);
    const bool inReach = maxDistance > DistanceNmHaversine(first.Origin, point) &&
                         maxDistance > DistanceNmHaversine(second.Origin, point);
    // The limit itself is out of reach, since the comparisons are strict. They use the
    // single-precision distance.
    if (maxDistance > 0 && !inReach) return std::nullopt;
    return point;
}

std::optional<PointLatLon> RadialIntersectionMagnetic(Radial first, Radial second,
                                                      double maxDistance,
                                                      const MagneticSettings& magnetic) {
    // Magnetic to true adds the declination, each radial with that of its own origin.
    first.Course += Declination(first.Origin, magnetic);
    second.Course += Declination(second.Origin, magnetic);
    return RadialIntersection(first, second, maxDistance);
}

// The crossings lie half a chord before and after the point of the track nearest to the centre.
std::optional<double> DistanceToCircle(Radial track, PointLatLon center, double radius) {
    const double toCenter = CentralAngle(track.Origin, center);
    // Together with cos(toCenter) this forms a right triangle: its angle is the arc to the nearest
    // point of the track, and its hypotenuse is the cosine of the centre's distance from the
    // track.
    const double along =
        sin(toCenter) * cos(Radians(TrueBearing(track.Origin, center) - track.Course));
    const double nearest = atan2(along, cos(toCenter));
    const double cosHalfChord = cos(radius / kEarthRadiusNm) / std::hypot(along, cos(toCenter));
    // At 1 or more the track misses the circle or just touches it. Written as a negation, the test
    // also turns away NaN.
    if (!(cosHalfChord < 1)) return std::nullopt;
    const double halfChord = Acos(cosHalfChord);
    // The earlier crossing is tried first, and one behind the origin has a negative arc. With arcs
    // worth 10 and 4 miles the answer is 6; from inside the circle, with 1 and 4, -3 is passed
    // over for 5.
    for (const double arc : {nearest - halfChord, nearest + halfChord}) {
        if (arc > 0) return arc * kEarthRadiusNm;
    }
    return std::nullopt;
}

double CrossTrackDistanceNm(PointLatLon start, PointLatLon end, PointLatLon point) {
    // A segment without length has no direction, and the last division would be by 0.
    if (start == end) return DistanceNm(point, start);
    const double north = end.latitude - start.latitude;
    const double east = DegreesEast(start, end);
    // A positive dot product puts the point beyond the end, so the end is the nearest place. The
    // test at the start below works the same way.
    if (DegreesEast(end, point) * east + (point.latitude - end.latitude) * north > 0) {
        return DistanceNm(end, point);
    }
    const double pointNorth = point.latitude - start.latitude;
    const double pointEast = DegreesEast(start, point);
    if (north * pointNorth + east * pointEast < 0) return DistanceNm(start, point);
    // The cross product over the segment's length. For a segment from 0N to 1N on the zero
    // meridian and a point at 0.5N 1E it gives about 57.3.
    return std::abs((pointEast * north - east * pointNorth) / DistanceNm(start, end) *
                    kEarthRadiusNm);
}

double DistanceForAltitudeChange(double fromAltitude, double toAltitude, double speed,
                                 double verticalSpeed) {
    // 6000 feet at 1500 feet per minute take 4 minutes, which at 240 knots is 16 miles. The sign
    // of the altitude change is dropped, so verticalSpeed has to be positive in a descent too, and
    // not 0.
    return std::abs(toAltitude - fromAltitude) / verticalSpeed / 60 * speed;
}
