/*
 * Checks the magnetic declination, the day numbers it is computed from and the courses corrected
 * by it. A table gives the expected declination for nine places at four dates, some of them at
 * altitude. The later tests rely on the same figures: the default settings, all zero, stand for
 * the table's earliest date, so its 18.7069 east returns in the course test.
 */
#include "geo/magnetic_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/geodesy.h"

// The expected values come from an independent implementation of the model.
TEST(MagneticModel, MatchesReferenceDeclinations) {
    const struct {
        int32_t JulianDay;
        PointLatLon Position;
        double AltitudeKm;
        double Declination;
    } cases[] = {
        {2451513, {80, 0}, 0, -10.0536},
        {2451513, {0, 120}, 0, 1.3113},
        {2451513, {-80, -120}, 0, 70.9549},
        {2451513, {47.449, -122.309}, 0, 18.7069},
        {2451513, {50.033, 8.571}, 0, 0.0445},
        {2451513, {-33.946, 151.177}, 10.668, 12.5846},
        {2451513, {64.13, -21.94}, 3.048, -18.9519},
        {2451513, {-17.75, 177.44}, 0, 12.2470},
        {2451513, {-54.84, -68.3}, 12, 13.6680},
        {2453372, {80, 0}, 0, -7.9548},
        {2453372, {0, 120}, 0, 1.1541},
        {2453372, {-80, -120}, 0, 70.5780},
        {2453372, {47.449, -122.309}, 0, 17.8027},
        {2453372, {50.033, 8.571}, 0, 0.6510},
        {2453372, {-33.946, 151.177}, 10.668, 12.6176},
        {2453372, {64.13, -21.94}, 3.048, -17.4241},
        {2453372, {-17.75, 177.44}, 0, 12.2591},
        {2453372, {-54.84, -68.3}, 12, 13.2521},
        {2454285, {80, 0}, 0, -6.9238},
        {2454285, {0, 120}, 0, 1.0768},
        {2454285, {-80, -120}, 0, 70.3938},
        {2454285, {47.449, -122.309}, 0, 17.3579},
        {2454285, {50.033, 8.571}, 0, 0.9474},
        {2454285, {-33.946, 151.177}, 10.668, 12.6338},
        {2454285, {64.13, -21.94}, 3.048, -16.6793},
        {2454285, {-17.75, 177.44}, 0, 12.2650},
        {2454285, {-54.84, -68.3}, 12, 13.0435},
        {2458301, {80, 0}, 0, -2.4061},
        {2458301, {0, 120}, 0, 0.7366},
        {2458301, {-80, -120}, 0, 69.5902},
        {2458301, {47.449, -122.309}, 0, 15.3977},
        {2458301, {50.033, 8.571}, 0, 2.2394},
        {2458301, {-33.946, 151.177}, 10.668, 12.7056},
        {2458301, {64.13, -21.94}, 3.048, -13.4531},
        {2458301, {-17.75, 177.44}, 0, 12.2915},
        {2458301, {-54.84, -68.3}, 12, 12.0910},
    };
    for (const auto& [julianDay, position, altitudeKm, declination] : cases) {
        // Days count on past the end of the month, from 2453372 on 1 January 2005.
        const MagneticSettings settings{altitudeKm / 0.0003048, julianDay - 2453371, 1, 5};
        // The settings take feet: 10.668 km become 35,000. The dates run from day -1858 to day
        // 4930 of January 2005, so days below 1 must work too.
        EXPECT_NEAR(Declination(position, settings), declination, 0.001)
            << julianDay << " " << position.latitude << " " << position.longitude;
    }
}

TEST(MagneticModel, ReadsTwoDigitYears) {
    EXPECT_EQ(JulianDayNumber(5, 1, 1), 2453372);
    // Month 0 is the December before and day 0 the day before its first, which makes 30 November
    // 1999.
    EXPECT_EQ(JulianDayNumber(0, 0, 0), 2451513);
    // Years up to 49 belong to 2000 and those from 50 to 1900. From 1 January 1950 to 31 December
    // 2049 is 36,525 days less one.
    EXPECT_EQ(JulianDayNumber(49, 12, 31) - JulianDayNumber(50, 1, 1), 36524);
    // At the pole the cosine of the latitude all but vanishes, and INT32_MIN invites overflow in
    // the date arithmetic. The result must be finite all the same.
    EXPECT_TRUE(std::isfinite(Declination({90, 0}, {0, INT32_MIN, INT32_MIN, INT32_MIN})));
}

TEST(MagneticModel, EasterlyDeclinationLowersTheMagneticCourse) {
    const PointLatLon start{47.449, -122.309};  // 18.7069 east at the default date
    // 360 less 18.7069 is 341.29, truncated to 341.
    EXPECT_EQ(MagneticCourse(start, {48, start.longitude}, {}), 341);
    // The way back: flying that magnetic course for 60 miles must stay on the meridian.
    EXPECT_NEAR(PointLatLon::FromMagneticCourse(start, 360 - 18.7069, 60, {}).longitude,
                start.longitude, 1e-4);
}
