/*
 * Evaluates a spherical harmonic model of the earth's magnetic field and derives the declination
 * from it. Declination converts degrees and feet to radians and kilometres. ComputeMagneticField
 * then goes from geodetic to geocentric coordinates, sums the coefficients against the Legendre
 * table and turns the result back to the local horizon. Only the table of roots is kept between
 * calls.
 */
#include "geo/magnetic_model.h"

#include <array>
#include <cmath>
#include <numbers>

#include "geo/angles.h"
#include "geo/wmm2005.h"

namespace {

constexpr double kEpochJulianDay = 2453372;  // 1 January 2005
constexpr double kReferenceRadiusKm = 6371.2;
constexpr double kKmPerFoot = 0.0003048;

using ByOrder = std::array<double, kMagneticDegree + 1>;
using ByDegreeAndOrder = std::array<ByOrder, kMagneticDegree + 1>;

// Colatitude in radians from the north pole, radius in kilometres from the earth's centre.
struct Geocentric {
    double Colatitude;
    double Radius;
};

Geocentric ToGeocentric(double latitude, double altitude) {
    constexpr double kA2 = 6378.137 * 6378.137;  // the WGS-84 semi-axes, squared
    constexpr double kB2 = 6356.7523142 * 6356.7523142;
    const double s = std::sin(latitude);
    const double c = std::cos(latitude);
    const double lift = std::sqrt(kA2 * c * c + kB2 * s * s) * altitude;
    const double surface2 =
        (kA2 * kA2 - (kA2 * kA2 - kB2 * kB2) * s * s) / (kA2 - (kA2 - kB2) * s * s);
    // At the equator and altitude 0 this gives pi / 2 and 6378.137.
    return {.Colatitude = std::atan2((lift + kA2) * c, (lift + kB2) * s),
            .Radius = std::sqrt(altitude * altitude + 2 * lift + surface2)};
}

// The Schmidt semi-normalised Legendre functions and their derivatives by the colatitude.
struct Legendre {
    ByDegreeAndOrder P{};
    ByDegreeAndOrder Slope{};
};

Legendre ComputeLegendre(double colatitude) {
    static const ByDegreeAndOrder kRoots = [] {  // sqrt(n^2 - m^2)
        ByDegreeAndOrder roots{};
        for (int n = 0; n <= kMagneticDegree; ++n) {
            for (int m = 0; m < n; ++m) {
                roots[n][m] = std::sqrt(n * n - m * m);
            }
        }
        return roots;
    }();

    const double s = std::sin(colatitude);
    const double c = std::cos(colatitude);
    Legendre result;
    auto& [p, slope] = result;
    p[0][0] = 1;
    // Each degree is built from the two before it, so n has to ascend.
    for (int n = 1; n <= kMagneticDegree; ++n) {
        // Degree 1 is an exception to the formula, which would give sqrt(0.5) there.
        const double diagonal = n == 1 ? 1 : std::sqrt(1 - 0.5 / n);
        p[n][n] = diagonal * s * p[n - 1][n - 1];
        slope[n][n] = diagonal * (s * slope[n - 1][n - 1] + c * p[n - 1][n - 1]);
        for (int m = 0; m < n; ++m) {
            const double one = (2 * n - 1) / kRoots[n][m];
            const double two = kRoots[n - 1][m] / kRoots[n][m];  // 0 where n - 2 < m
            // Keeps the index from going to -1 for n = 1, where `two` is 0 and the entry has no
            // effect.
            const int back = n > 1 ? n - 2 : 0;
            p[n][m] = one * c * p[n - 1][m] - two * p[back][m];
            slope[n][m] = one * (c * slope[n - 1][m] - s * p[n - 1][m]) - two * slope[back][m];
        }
    }
    return result;
}

}  // namespace

// Fliegel and Van Flandern's formula, in 64 bits because a gauge may write any date.
int32_t JulianDayNumber(int32_t year, int32_t month, int32_t day) {
    const int64_t m = month;
    // -1 in January and February and 0 from March on, so those two months count with the year
    // before.
    const int64_t a = (m - 14) / 12;
    // Years are two digits: 5 is 2005 and 99 is 1999. For 5, 1, 1 the result is 2453372, the epoch
    // above.
    const int64_t y = int64_t{year} + (year < 50 ? 2000 : 1900) + a;
    return static_cast<int32_t>(1461 * (y + 4800) / 4 + 367 * (m - 2 - 12 * a) / 12 -
                                3 * ((y + 4900) / 100) / 4 + day - 32075);
}

MagneticField ComputeMagneticField(double latitude, double longitude, double altitude,
                                   int32_t julianDay) {
    // Negative before the epoch, which runs the yearly changes backwards.
    const double years = (julianDay - kEpochJulianDay) / 365.25;
    const auto [colatitude, radius] = ToGeocentric(latitude, altitude);
    const auto [p, slope] = ComputeLegendre(colatitude);

    ByOrder sines{};
    ByOrder cosines{};
    for (int m = 0; m <= kMagneticDegree; ++m) {
        sines[m] = std::sin(m * longitude);
        cosines[m] = std::cos(m * longitude);
    }

    double outward = 0;
    double south = 0;
    double east = 0;
    const double ratio = kReferenceRadiusKm / radius;
    double falloff = ratio * ratio;
    // Walks the table in step with both loops, so its rows have to be ordered by degree and then
    // by order from 0 to n.
    const GaussCoefficients* next = kWmm2005;
    for (int n = 1; n <= kMagneticDegree; ++n) {
        // Starting from the square, this makes the power n + 2: the cube for degree 1.
        falloff *= ratio;
        for (int m = 0; m <= n; ++m, ++next) {
            const double g = next->G + years * next->GPerYear;
            const double h = next->H + years * next->HPerYear;
            const double term = falloff * (g * cosines[m] + h * sines[m]);
            outward += (n + 1) * term * p[n][m];
            south -= term * slope[n][m];
            east += falloff * m * (g * sines[m] - h * cosines[m]) * p[n][m];
        }
    }

    const double sine = std::sin(colatitude);
    // The small angle between the geocentric and the geodetic vertical, by which north is
    // corrected.
    const double tilt = colatitude - (std::numbers::pi / 2 - latitude);
    // At a pole the sine can be 0, and a tiny divisor takes its place.
    return {.North = -south * std::cos(tilt) - outward * std::sin(tilt),
            .East = east / (sine != 0 ? sine : 1e-8)};
}

double Declination(PointLatLon position, const MagneticSettings& settings) {
    const MagneticField field = ComputeMagneticField(
        position.latitude * kRadiansPerDegree, position.longitude * kRadiansPerDegree,
        settings.AltitudeFeet * kKmPerFoot,
        JulianDayNumber(settings.Year, settings.Month, settings.Day));
    // Without a horizontal field there is no direction to measure.
    if (field.North == 0 && field.East == 0) return 0;
    return std::atan2(field.East, field.North) * kDegreesPerRadian;
}
