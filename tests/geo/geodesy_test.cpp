/*
 * Checks courses, distances, intersections and the map projection on cases that can be worked out
 * by hand. Most points lie on the equator or a meridian, where a degree of arc has the same length
 * either way and courses are multiples of 90. The rest aim at the places where such formulas
 * break: north, the antimeridian, points that nearly coincide, and radials that do not meet.
 */
#include "geo/geodesy.h"

#include <gtest/gtest.h>

#include <numbers>

#include "geo/projection.h"

TEST(Geodesy, CoursesAreTruncated) {
    // Due east computes to a hair under 90, which truncation turns into 89. The 179 below arises
    // in the same way.
    EXPECT_EQ(TrueCourse({0, 0}, {0, 1}), 89);
    EXPECT_EQ(TrueCourse({0, 1}, {0, 0}), 270);
    EXPECT_EQ(TrueCourse({1, 0}, {0, 0}), 179);
    EXPECT_EQ(TrueCourse({0, 0}, {1, 0}), 0);
    EXPECT_EQ(InitialCourse({0, 0}, {0, 1}, -2.5), 87);
    // The flat bearing does not shrink longitude with latitude: one degree each way gives 45 even
    // at 50 north.
    EXPECT_NEAR(FlatBearing({50, 0}, {51, 1}), 45, 1e-6);
}

TEST(Geodesy, AnglesWrapAtNorth) {
    EXPECT_EQ(SignedAngleDifference(10, 350), 20);
    EXPECT_EQ(SignedAngleDifference(350, 10), -20);
    // Exactly opposite counts as -180, never +180, which agrees with the left turn expected from 0
    // to 180 below.
    EXPECT_EQ(SignedAngleDifference(180, 0), -180);
    EXPECT_EQ(TurnDirection(350, 20), Turn::Right);
    EXPECT_EQ(TurnDirection(20, 10), Turn::Left);
    EXPECT_EQ(TurnDirection(0, 180), Turn::Left);
}

TEST(Geodesy, DistancesAgreeAndSurviveNearlyEqualPoints) {
    const double degree = kEarthRadiusNm * std::numbers::pi / 180;
    EXPECT_NEAR(DistanceNm({10, 5}, {11, 5}), degree, 1e-5);
    EXPECT_NEAR(DistanceNmHaversine({0, 179.5}, {0, -179.5}), degree, 1e-3);
    // For points this close, rounding can push the argument of an arc cosine above 1 and give NaN,
    // which fails the comparison. Rounding varies with latitude, hence the sweep.
    for (int tenth = 0; tenth < 900; ++tenth) {
        const double latitude = tenth / 10.0;
        ASSERT_NEAR(DistanceNm({latitude, 8}, {latitude, 8 + 1e-12}), 0, 1e-3) << latitude;
    }
}

TEST(Geodesy, FollowsGreatCircles) {
    // Course 80 plus a variation of 10 is due east. 60 miles are 0.998 degrees, and 180.498 wraps
    // to -179.502.
    EXPECT_NEAR(PointLatLon::FromCourseDistance({0, 179.5}, 80, 60, 10).longitude, -179.502, 1e-3);
    // Halfway, tan(latitude) = tan(45) / cos(45).
    const PointLatLon middle = PointLatLon::Interpolate(0.5, {45, -45}, {45, 45});
    EXPECT_NEAR(middle.latitude, 54.7356, 1e-4);
    EXPECT_NEAR(middle.longitude, 0, 1e-9);
}

TEST(Geodesy, IntersectsRadials) {
    const auto point = RadialIntersection({{0, 0}, 45}, {{0, 1}, 315}, 100);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->latitude, 0.49998, 1e-5);
    EXPECT_NEAR(point->longitude, 0.5, 1e-6);
    // The radials meet some 42 miles from both origins, within the limit of 100 above and beyond
    // this one of 10. A limit of 0 means none.
    EXPECT_FALSE(RadialIntersection({{0, 0}, 45}, {{0, 1}, 315}, 10));
    EXPECT_FALSE(RadialIntersection({{0, 0}, 45}, {{0, 1}, 225}, 0));
    EXPECT_FALSE(RadialIntersection({{0, 0}, 270}, {{0, 1}, 90}, 0));
    EXPECT_FALSE(RadialIntersection({{3, 3}, 45}, {{3, 3}, 90}, 0));
    // On one meridian the cosine of the bearing between the origins is 1, give or take rounding.
    EXPECT_NEAR(RadialIntersection({{47, 8}, 45}, {{47.3, 8}, 135}, 0)->latitude, 47.15, 1e-3);
}

TEST(Geodesy, CrossTrackDistanceFallsBackToTheEnds) {
    // The point lies beyond the end of the track, so the distance to that end counts; in the next
    // line it lies before the start.
    EXPECT_EQ(CrossTrackDistanceNm({0, 0}, {0, 1}, {1, 2}), DistanceNm({0, 1}, {1, 2}));
    EXPECT_EQ(CrossTrackDistanceNm({0, 0}, {0, 1}, {1, -1}), DistanceNm({0, 0}, {1, -1}));
    EXPECT_NEAR(CrossTrackDistanceNm({0, 0}, {0, 1}, {0.5, 0.5}), 0.5 * 57.29578, 1e-4);
}

TEST(Geodesy, FlatMeasuresReachAcrossTheAntimeridian) {
    EXPECT_NEAR(FlatBearing({0, 179.5}, {1, -179.5}), 45, 1e-6);
    for (const double longitude : {179.5, -179.5}) {
        EXPECT_NEAR(CrossTrackDistanceNm({0, 179}, {0, -179}, {0.1, longitude}), 5.72958, 1e-4);
    }
}

TEST(Projection, TurnsWithTheHeadingAndWrapsAtTheAntimeridian) {
    const auto project = [](PointLatLon reference, PointLatLon point, double heading, double zoom) {
        const auto [x, y] =
            LatLonToPixel(FixedPointPosition::FromDegrees(reference),
                          FixedPointPosition::FromDegrees(point), heading, zoom, 200, 200);
        return std::pair(x, y);
    };
    // At this zoom a pixel is about a metre. Screen y grows downwards, so a point 1,111 metres
    // north has a negative y.
    EXPECT_EQ(project({0, 0}, {0.01, 0}, 0, 18.52), std::pair(0, -1111));
    EXPECT_EQ(project({0, 0}, {0.01, 0}, std::numbers::pi / 2, 18.52), std::pair(-1111, 0));
    EXPECT_EQ(project({0, 179.995}, {0, -179.995}, 0, 18.52), std::pair(1113, 0));
    // At 60 degrees north a degree of longitude is half as long as at the equator: 556 instead of
    // 1113.
    EXPECT_EQ(project({60, 0}, {60, 0.01}, 0, 18.52), std::pair(556, 0));
    EXPECT_EQ(project({0, 0}, {0.01, 0}, 0, 0), std::pair(INT32_MIN, INT32_MIN));
}
