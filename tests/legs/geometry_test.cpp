#include "geo/geodesy.h"
#include "legs/leg_distances.h"
#include "legs/leg_settings.h"
#include "tests/legs/leg_test.h"
#include "tests/support/path_turns.h"

namespace {

using enum LegCode;
using testing::DoubleNear, testing::Each, testing::ElementsAre, testing::IsEmpty, testing::Optional;

using Geometry = LegTest;

std::vector<PointLatLon> Slice(const std::vector<PointLatLon>& path, size_t first, size_t count) {
    return {path.begin() + first, path.begin() + first + count};
}

// For legs on the globe rather than on the chart.
LegRecord LegAt(LegCode code, PointLatLon fix, LegDetails details = {}, int32_t altitude = 0) {
    details.WaypointLatitude = fix.latitude;
    details.WaypointLongitude = fix.longitude;
    return Leg(code, std::move(details), altitude);
}

MATCHER_P(IsNear, position, "") {
    *result_listener << DistanceNm(arg, position) << " miles away";
    return DistanceNm(arg, position) < 0.01;
}

// The date of the cycle that the real fixes below come from.
MagneticSettings UseDateOfTheCycle(PropertyRegistry& registry) {
    registry.Set(prop::MagneticYear, 24);
    registry.Set(prop::MagneticMonth, 2);
    registry.Set(prop::MagneticDay, 1);
    return ReadLegSettings(registry).Magnetic;
}

TEST_F(Geometry, StraightLegsEndWhereTheirDataSays) {
    struct Case {
        LegRecord Record;
        ChartPoint End;
        std::string Label;
    };
    Start.Altitude = Field.Elevation = 500;
    // At 210 knots and 500 feet per minute, 1,000 feet take 7 miles.
    const Case cases[] = {
        {Leg(IF, {3, 4}, {.WaypointCodeId = "FIX"}), {3, 4}, "FIX"},
        {Leg(TF, {3, 4}, {.WaypointCodeId = "FIX"}), {3, 4}, "FIX"},
        {Leg(FM, {3, 4}, {.WaypointCodeId = "FIX", .MagneticCourse = 90}), {3, 4}, "FIX"},
        {Leg(CA, {.MagneticCourse = 90}, 1500), {7, 0}, "(1500)"},
        {Leg(VA, {.Heading = 180}, -500), {0, -7}, "(-500)"},
        {Leg(FA, {3, 4}, {.MagneticCourse = 270}, 1500), {-4, 4}, ""},
        {Leg(FC, {3, 4}, {.MagneticCourse = 180, .TrackDistance = 6}), {3, -2}, ""},
        {Leg(FD, {3, 4}, {.Heading = 90, .DmeDistance = 5}), {8, 4}, ""},
        {Leg(CD, {.WaypointCodeId = " ",
                  .NavaidIdentifier = "VOR",
                  .MagneticCourse = 180,
                  .DmeDistance = 4}),
         {10, -4},
         "VOR"},
        {Leg(VD, {.DmeIdentifier = "VOR", .Heading = 360, .Distance = 4}), {10, 4}, ""},
        {Leg(VM, {.Heading = 90}), {0, 0}, "(VECTORS)"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(LegLetters(expected.Record.Code));
        Compute({expected.Record});
        EXPECT_THAT(Path(0).back(), IsAt(expected.End.East, expected.End.North));
        EXPECT_EQ(Path(0).size(), expected.Record.Code == FC || expected.Record.Code == FD ? 2 : 1);
        EXPECT_EQ(Legs[0]->GetLabel(), expected.Label);
        EXPECT_THAT(Reports, IsEmpty());
    }
}

TEST_F(Geometry, LegsContinueFromThePreviousOne) {
    Compute({Leg(IF, {0, 2}, {}, 2000), Leg(CA, {.MagneticCourse = 90}, 3000),
             Leg(VM, {.Heading = 360}), Leg(TF, {2, -2})});
    EXPECT_THAT(Legs[1]->GetPoint(), IsAt(7, 2));
    EXPECT_THAT(Legs[2]->GetPoint(), IsAt(7, 3));
    EXPECT_THAT(Legs[2]->GetCourse(), Optional(DoubleNear(225, 1)));
    // A course that the data leaves out is the magnetic one from the point before, as on the chart.
    EXPECT_THAT(Legs[3]->GetCourse(), Optional(DoubleNear(225, 1)));
}

TEST_F(Geometry, CoursesFromTwoPointsAreMagnetic) {
    // The declination here is 18.7069 east at the default date, so true north is 341 magnetic.
    const PointLatLon start{47.449, -122.309};
    Field.Position = start;
    Start.Position = start;
    const LegDetails north{.WaypointLatitude = 47.6, .WaypointLongitude = start.longitude};
    for (const LegCode code : {IF, TF, DF}) {
        Compute({Leg(code, north)});
        EXPECT_EQ(Rows[0].Waypoint.value().Course, 341) << LegLetters(code);
    }

    // A fix 10 miles away on 350 true lies left of a track of 341 magnetic, which is 000 true.
    const LegDetails onTrack{.MagneticCourse = 341,
                             .WaypointLatitude = start.latitude,
                             .WaypointLongitude = start.longitude};
    Compute({Leg(TF, onTrack),
             Leg(DF, {.WaypointLatitude = 47.61313, .WaypointLongitude = -122.35186})});
    ASSERT_GT(Path(1).size(), 2);
    EXPECT_LT(Path(1)[1].longitude, start.longitude);
    EXPECT_THAT(Legs[1]->GetCourse(), Optional(DoubleNear(331, 1.5)));
}

TEST_F(Geometry, DmeLegEndsWhereItsCourseFirstCrossesTheCircle) {
    struct Case {
        ChartPoint From;
        int32_t Course;
        double Dme;
        ChartPoint End;
    };
    // The VOR is at (10, 0), so these are triangles of 3, 4 and 5 miles.
    for (const Case& test : {Case{{0, 3}, 90, 5, {6, 3}},      // inbound, past the station
                             Case{{8, 3}, 90, 5, {14, 3}},     // from inside the circle
                             Case{{7, -1}, 360, 5, {7, 4}},    // with the station to one side
                             Case{{-2, 0}, 90, 9, {1, 0}}}) {  // straight at it
        const LegDetails details{.NavaidIdentifier = "VOR",
                                 .DmeIdentifier = "VOR",
                                 .MagneticCourse = test.Course,
                                 .Heading = test.Course,
                                 .DmeDistance = test.Dme,
                                 .Distance = test.Dme};
        for (const LegRecord& leg :
             {Leg(FD, test.From, details), Leg(CD, details), Leg(VD, details)}) {
            Compute({Arriving(test.From, 45), leg});
            EXPECT_THAT(Legs[1]->GetPoint(), IsAt(test.End.East, test.End.North))
                << LegLetters(leg.Code) << " from " << test.From;
        }
    }

    // Without a station, or with its circle behind, the distance is taken for a length.
    for (const char* station : {"NIL", "VOR"}) {
        Compute({Leg(FD, {0, 0}, {.DmeIdentifier = station, .Heading = 270, .DmeDistance = 4})});
        EXPECT_THAT(Legs[0]->GetPoint(), IsAt(-4, 0));
        EXPECT_THAT(Reports, IsEmpty());
    }
}

TEST_F(Geometry, ClimbAfterALegWithoutAnAltitudeStartsFromTheLastKnown) {
    struct Case {
        int32_t Elevation, SectionStart, Stated, Target;
        double Miles;
    };
    for (const Case& test : {Case{0, 0, 3000, 4000, 7}, Case{0, 2000, 0, 4000, 14},
                             Case{6900, 0, 0, 7400, 3.5}, Case{6900, 0, 6000, 7400, 3.5},
                             // A missed approach, whose last stated altitude is long given up.
                             Case{100, 0, 3000, 600, 3.5}}) {
        Field.Elevation = test.Elevation;
        Start.Altitude = test.SectionStart;
        const LegDetails east{.MagneticCourse = 90, .Heading = 90};
        for (const LegCode code : {CA, VA, FA}) {
            Compute({Leg(IF, {-5, 0}, {}, test.Stated), Arriving({0, 0}, 90),
                     Leg(code, {0, 0}, east, test.Target)});
            EXPECT_THAT(Legs[2]->GetPoint(), IsAt(test.Miles, 0))
                << LegLetters(code) << " to " << test.Target;
        }
    }
}

TEST_F(Geometry, ClimbFromAFixStartsWhereThePlanJoinsItsCourse) {
    // At 210 knots and 1,000 feet a minute, 2,400 feet take 8.4 miles, and 3,600 more 12.6.
    Registry.Set(prop::AircraftFeetPerMinute, 1000);
    const LegRecord runwayHeading = Leg(CA, {.MagneticCourse = 31}, 2400);

    // The VI turns round a centre 3.5 miles to the right of (4.33, 7.2), and its heading meets the
    // FA's course 2 miles on, at (11.26, 4.51), 18 miles past the VOR.
    Compute({runwayHeading, Leg(VI, {.Heading = 163}),
             Leg(FA, {-4.635, 12.959}, {.MagneticCourse = 118}, 6000)});
    EXPECT_THAT(Legs[1]->GetPoint(), IsAt(10.67, 6.42));
    EXPECT_THAT(Legs[2]->GetPoint(), IsAt(22.38, -1.41));

    // Along the runway, past a VOR on the airfield half a mile on: 1,600 feet take 5.6 miles more.
    Compute({runwayHeading, Leg(FA, {0.258, 0.429}, {.MagneticCourse = 31}, 4000)});
    EXPECT_THAT(Legs[0]->GetPoint(), IsAt(4.33, 7.2));
    EXPECT_THAT(Legs[1]->GetPoint(), IsAt(7.21, 12.0));
}

TEST_F(Geometry, ClimbFromAFixAfterAHeadingRunsThroughTheJoin) {
    // Fukushima, runway 01: up to 1,700 feet on 009, a left turn onto 178, and from FKE on 208 up
    // to 4,000 feet, which takes 16.1 miles.
    const MagneticSettings magnetic = UseDateOfTheCycle(Registry);
    const PointLatLon station{37.224306, 140.437086};
    Field.Position = {37.2275, 140.4281};
    Field.Elevation = 1221;
    Start = {Field.Position, 1221};
    Compute({Leg(CA, {.MagneticCourse = 9}, 1700),
             Leg(VI, {.TurnDirection = kLeft, .Heading = 178}),
             LegAt(FA, station, {.MagneticCourse = 208}, 4000)});

    // The heading leg ends where its turn of 191 degrees and 3.5 miles does.
    const PointLatLon turnEnd = Legs[1]->GetPoint().value();
    EXPECT_NEAR(DistanceNm(Legs[0]->GetPoint().value(), turnEnd),
                7 * std::sin(95.5 * kRadiansPerDegree), 0.05);
    EXPECT_THAT(Path(1).back(), IsNear(turnEnd));

    const std::vector<PointLatLon> path = Path(2);
    ASSERT_EQ(path.size(), 2);
    const PointLatLon join = path[0];
    EXPECT_NEAR(Course(turnEnd, join, magnetic), 178, 0.5);
    EXPECT_NEAR(Course(station, join, magnetic), 208, 0.5);
    EXPECT_NEAR(Course(station, path[1], magnetic), 208, 0.5);
    EXPECT_NEAR(DistanceNm(join, path[1]), 16.1, 0.1);
}

TEST_F(Geometry, LegFromAFixBeginsThereUnlessTheAircraftIsOnItAlready) {
    const LegDetails east{
        .MagneticCourse = 90, .Heading = 90, .DmeDistance = 6, .TrackDistance = 6};
    for (const LegCode code : {FC, FD}) {
        const LegRecord outbound = Leg(code, {0, 4}, east);
        Compute({outbound});
        EXPECT_THAT(Path(0), ElementsAre(IsAt(0, 4), IsAt(6, 4)));
        EXPECT_THAT(Rows[0].Waypoint.value().Position, IsAt(6, 4));

        Compute({Arriving({2, 0}, 360), outbound});
        EXPECT_THAT(Path(1), ElementsAre(IsAt(0, 4), IsAt(6, 4)));
        Compute({Arriving({0, 4}, 360), outbound});
        EXPECT_THAT(Path(1), ElementsAre(IsAt(6, 4)));
        Compute({Arriving({0, 0}, 360), Leg(CI, {.MagneticCourse = 45}), outbound});
        EXPECT_THAT(Path(1), ElementsAre(IsAt(4, 4)));
        EXPECT_THAT(Path(2), ElementsAre(IsAt(6, 4)));
    }
}

TEST_F(Geometry, FixAtWhichTheAircraftIsHasNoCourseAndTheNextLegStillTurns) {
    Start.Position = OnGlobe({2, 2});
    Compute({Leg(IF, {2, 2}), Leg(DF, {12, 2})});
    EXPECT_FALSE(Rows[0].Waypoint.value().Course);
    EXPECT_GT(Path(1).size(), 1);
    EXPECT_THAT(Reports, IsEmpty());
}

TEST_F(Geometry, InterceptsEndOnTheLineThatTheyCross) {
    const LegRecord eastToFix = Leg(CF, {12, 5}, {.MagneticCourse = 90, .Distance = 7});
    Compute({Arriving({0, 0}, 360), Leg(CI, {.MagneticCourse = 45}), eastToFix});
    EXPECT_THAT(Path(1), ElementsAre(IsAt(5, 5)));
    EXPECT_THAT(Path(2), ElementsAre(IsAt(12, 5)));

    Compute({Leg(VI, {.Heading = 45}), eastToFix});
    EXPECT_THAT(Path(0), ElementsAre(IsAt(5, 5)));

    Compute(
        {Arriving({0, 0}, 360), Leg(CR, {.NavaidIdentifier = "VOR", .Course = 45, .Radial = 315})});
    EXPECT_THAT(Path(1), ElementsAre(IsAt(5, 5)));
    EXPECT_EQ(Legs[1]->GetLabel(), "(VOR)");
}

TEST_F(Geometry, HeadingLegsTurnOntoTheirHeading) {
    Compute({Arriving({0, 0}, 360), Leg(VI, {.Heading = 270})});
    ASSERT_EQ(Path(1).size(), 10);
    EXPECT_THAT(Path(1), Each(IsOnCircle(-3.5, 0, 3.5)));
    EXPECT_THAT(Path(1).back(), IsAt(-3.5, 3.5));

    Compute({Arriving({0, 0}, 360),
             Leg(VR, {.NavaidIdentifier = "VOR", .Heading = 90, .Radial = 360})});
    ASSERT_EQ(Path(1).size(), 10);
    EXPECT_THAT(Slice(Path(1), 0, 9), Each(IsOnCircle(3.5, 0, 3.5)));
    EXPECT_THAT(Path(1).back(), IsAt(10, 3.5));
}

TEST_F(Geometry, HeadingTurnGoesForwardWhenTheNextCourseLiesToTheOtherSide) {
    Compute({Arriving({0, 0}, 360), Leg(VI, {.Heading = 330}), Arriving({0, 20}, 20)});
    EXPECT_THAT(Path(1).back(), IsAt(-0.47, 1.75));
}

TEST_F(Geometry, DmeArcKeepsItsDistanceAndItsSide) {
    for (const auto& [side, points] : {std::pair(0, 9), {kRight, 9}, {kLeft, 27}}) {
        Compute(
            {Leg(AF, {0, -8},
                 {.TurnDirection = side, .StarRadial = 90, .SweepAngle = 180, .DmeDistance = 8})});
        ASSERT_EQ(Path(0).size(), points + 1);
        EXPECT_THAT(Path(0), Each(IsOnCircle(0, 0, 8)));
        EXPECT_THAT(Path(0).front(), IsAt(8, 0));
        EXPECT_EQ(OnChart(Path(0)[1]).North > 0, side == kLeft);
    }
}

TEST_F(Geometry, DmeArcStartsWhereTheAircraftJoinsIt) {
    const LegRecord arc =
        Leg(AF, {0, -10},
            {.TurnDirection = kRight, .StarRadial = 90, .SweepAngle = 180, .DmeDistance = 10});
    const std::pair<ChartPoint, ChartPoint> cases[] = {
        {{6, -8}, {6, -8}},
        {{6.9, -9.2}, {6, -8}},  // on it, and 1.5 miles outside
        {{4.2, -5.6}, {10, 0}},  // 3 miles inside
        {{8, 6}, {10, 0}},
        {{-6, -8}, {10, 0}}};  // before its start, and after its end
    for (const auto& [previous, start] : cases) {
        Compute({Arriving(previous, 300), arc});
        EXPECT_THAT(Path(1).front(), IsAt(start.East, start.North)) << previous;
        EXPECT_EQ(Legs[1]->GetCourse(), 90);
    }
}

TEST_F(Geometry, TurnAfterAnArcStartsOnItsTangent) {
    // All four arcs lie around (5, 0) and end at its north, flying east or west.
    for (const auto& [side, east] : {std::pair(kRight, 1.0), {kLeft, -1.0}}) {
        const LegDetails details{.ArcCenter = "CTR",
                                 .TurnDirection = side,
                                 .StarRadial = side == kRight ? 270 : 90,
                                 .SweepAngle = 360,
                                 .DmeDistance = 5,
                                 .Radius = 5};
        for (const LegCode code : {AF, RF}) {
            SCOPED_TRACE(LegLetters(code));
            const LegRecord entry = Arriving({5 - 5 * east, 0}, 360);
            Compute({entry, Leg(code, {5, 5}, details), Leg(VI, {.Heading = 180})});
            EXPECT_THAT(Path(2), Each(IsOnCircle(5, 1.5, 3.5)));
            EXPECT_THAT(Path(2).back(), IsAt(5 + 3.5 * east, 1.5));

            Compute({entry, Leg(code, {5, 5}, details), Leg(DF, {5 + east, 15})});
            EXPECT_THAT(Slice(Path(2), 0, 8), Each(IsOnCircle(5, 6, 1)));
        }
    }

    // Without its centre the arc is a straight line, here to the north.
    Compute(
        {Arriving({0, -5}, 90), Leg(RF, {0, 0}, {.ArcCenter = "NIL"}), Leg(VI, {.Heading = 90})});
    EXPECT_THAT(Path(2).back(), IsAt(3.5, 3.5));
}

TEST_F(Geometry, RadiusToFixFollowsItsCircleAllTheWay) {
    for (const int32_t side : {kRight, kLeft}) {  // a quarter of the circle, and three
        Compute({Arriving({0, 0}, 360),
                 Leg(RF, {5, 5}, {.ArcCenter = "CTR", .TurnDirection = side, .Radius = 5})});
        const std::vector<PointLatLon> path = Path(1);
        EXPECT_NEAR(static_cast<int>(path.size()), side == kRight ? 10 : 28, 1);
        EXPECT_THAT(path, Each(IsOnCircle(5, 0, 5)));
        EXPECT_THAT(path.front(), IsAt(0, 0));
        EXPECT_LT(Miles(path[path.size() - 2], {5, 5}), 0.9);
    }
}

TEST_F(Geometry, DirectToFixTurnsUntilTheFixIsAhead) {
    struct Case {
        ChartPoint Fix;
        int32_t Side;
        double CenterEast;
        double Degrees;  // to the tangent that passes through the fix
    };
    for (const Case& turn : {Case{{10, 1}, 0, 1, 90}, Case{{-10, 1}, 0, -1, 90},
                             Case{{10, -1}, kLeft, -1, 270}, Case{{1, -2}, 0, 1, 210}}) {
        Compute({Arriving({0, 0}, 360), Leg(DF, turn.Fix, {.TurnDirection = turn.Side})});
        const std::vector<PointLatLon> path = Path(1);
        ASSERT_NEAR(static_cast<int>(path.size()) - 1, turn.Degrees / 10, 1) << turn.Fix;
        EXPECT_THAT(Slice(path, 0, path.size() - 1), Each(IsOnCircle(turn.CenterEast, 0, 1)));
        EXPECT_GT(OnChart(path[1]).North, 0) << turn.Fix;
        EXPECT_THAT(path.back(), IsAt(turn.Fix.East, turn.Fix.North));
    }

    Compute({Arriving({0, 0}, 30), Leg(DF, {0.1, 0.1})});
    EXPECT_EQ(Path(1).size(), 1);
    EXPECT_EQ(Legs[1]->GetCourse(), 30);
}

// A fix inside the turn is never ahead, however far the turn goes: the leg flies straight at it.
// The course to fix after it then starts from a leg that has a direction.
TEST_F(Geometry, DirectToAFixInsideItsTurnGoesStraightThere) {
    for (const double east : {0.6, -0.6, 1.2}) {
        Compute({Arriving({0, 0}, 360), Leg(DF, {east, 0.3}),
                 Leg(CF, {east, 8}, {.MagneticCourse = 360, .Distance = 7.7})});
        EXPECT_THAT(Reports, IsEmpty()) << east;
        EXPECT_THAT(Path(1), ElementsAre(IsAt(east, 0.3))) << east;
        ASSERT_TRUE(Legs[1]->GetCourse()) << east;
        const double bearing = std::atan2(east, 0.3) / kRadiansPerDegree;
        EXPECT_NEAR(SignedAngleDifference(*Legs[1]->GetCourse(), bearing), 0, 1) << east;
        EXPECT_THAT(Path(2).back(), IsAt(east, 8)) << east;
    }
}

TEST_F(Geometry, CourseToFixJoinsItsCourseAt45Degrees) {
    for (const double east : {4, -4}) {
        const LegRecord toFix = Leg(CF, {east, 12}, {.MagneticCourse = 360, .Distance = 10});
        Compute({Arriving({0, 0}, 360), toFix});
        const std::vector<PointLatLon> path = Path(1);
        ASSERT_EQ(path.size(), 7);
        EXPECT_THAT(Slice(path, 0, 5), Each(IsOnCircle(east / 4, 0, 1)));
        // The turn ends 0.29 aside and 0.71 ahead.
        EXPECT_THAT(Slice(path, 5, 2), ElementsAre(IsAt(east, 4.41), IsAt(east, 12)));
    }

    Registry.Set(prop::FlightPlanCFAsPoint, 0.5);
    Compute({Arriving({0, 0}, 360), Leg(CF, {4, 12}, {.MagneticCourse = 360, .Distance = 10})});
    EXPECT_THAT(Path(1), ElementsAre(IsAt(4, 12)));
}

TEST_F(Geometry, CourseToFixReversesShortOfItsCourse) {
    const LegDetails south{.MagneticCourse = 180, .Distance = 12};
    // The turn ends on 135 degrees at (1.71, 0.71).
    Compute({Arriving({0, 0}, 360), Leg(CF, {4, -6}, south)});
    ASSERT_EQ(Path(1).size(), 16);
    EXPECT_THAT(Slice(Path(1), 0, 14), Each(IsOnCircle(1, 0, 1)));
    EXPECT_THAT(Slice(Path(1), 14, 2), ElementsAre(IsAt(4, -1.59), IsAt(4, -6)));

    // A course that runs through the turn is joined where it crosses the circle, on whichever chord
    // that is: after 127 or 107 degrees of turn, to either side.
    struct Case {
        double East, North;
        size_t Points;
    };
    for (const Case join :
         {Case{1.6, 0.8, 15}, {-1.6, 0.8, 15}, {1.3, 0.954, 13}, {-1.3, 0.954, 13}}) {
        Compute({Arriving({0, 0}, 360), Leg(CF, {join.East, -6}, south)});
        ASSERT_EQ(Path(1).size(), join.Points) << join.East;
        EXPECT_THAT(Slice(Path(1), join.Points - 2, 2),
                    ElementsAre(IsAt(join.East, join.North), IsAt(join.East, -6)));
    }
}

TEST_F(Geometry, CourseToFixTurnsRoundFromAFixOnItsCourse) {
    // Northbound on the line of a course south, or near it, the aircraft turns a half circle of a
    // mile, which takes it two miles to one side, and comes back to the line at 45 degrees.
    struct Case {
        double East;  // of the line
        int32_t Side;
        double CenterEast;
    };
    for (const Case& test :
         {Case{0, kRight, 1}, {0, kLeft, -1}, {0.3, 0, 1}, {-0.3, 0, -1}, {0.01, kLeft, -1}}) {
        SCOPED_TRACE(testing::Message() << "line " << test.East << ", side " << test.Side);
        Compute({Arriving({0, 0}, 360),
                 Leg(CF, {test.East, -6},
                     {.TurnDirection = test.Side, .MagneticCourse = 180, .Distance = 12})});
        const std::vector<PointLatLon> path = Path(1);
        EXPECT_EQ(path.size(), 20);
        if (path.size() != 20) continue;
        EXPECT_THAT(Slice(path, 0, 18), Each(IsOnCircle(test.CenterEast, 0, 1)));
        EXPECT_THAT(path[9], IsAt(test.CenterEast, 1));
        const double aside = std::abs(2 * test.CenterEast - test.East);
        EXPECT_THAT(Slice(path, 18, 2), ElementsAre(IsAt(test.East, -aside), IsAt(test.East, -6)));
    }

    // From the airport at Molde the plan comes to CI07 on 248, against the course of 070 to BIGDU,
    // which begins 0.06 miles off, 1.9 miles before BIGDU. It turns right round, past the course,
    // and comes back onto it in time to fly its last half mile.
    const MagneticSettings magnetic = UseDateOfTheCycle(Registry);
    const PointLatLon initial{62.669753, 6.793831};
    const PointLatLon bigdu{62.680544, 6.860397};
    Start.Position = PointLatLon{62.744722, 7.262500};
    Compute({LegAt(IF, initial), LegAt(CF, bigdu, {.MagneticCourse = 70, .Distance = 4.4})},
            Section::ApproachTransition);
    ASSERT_EQ(Legs[0]->GetCourse(), 248);
    const std::vector<PointLatLon> path = Path(1);
    const Turns turns = TurnsOf({initial, 248}, path, magnetic);
    SCOPED_TRACE(testing::Message() << turns);
    EXPECT_LT(std::abs(turns.First), 10);
    EXPECT_LT(turns.Widest, 15);
    EXPECT_GT(turns.Net, 165);
    EXPECT_LT(OffCourseAtTheEnd(initial, path, 70, 0.5, magnetic), 1);
    EXPECT_THAT(path.back(), IsNear(bigdu));
}

TEST_F(Geometry, CourseToFixFromItsLineTurnsOntoItAndJoins) {
    // The commonest real start: on the line or a hundredth of a mile off it, often at a right angle
    // after a DME arc that ends on the final approach course. The course runs north to (0, 10).
    struct Arrival {
        std::string Name;
        std::vector<LegRecord> Legs;
        double Course;
    };
    for (const double east : {0., 0.01, -0.01}) {
        const ChartPoint start{east, 0};
        std::vector<Arrival> arrivals;
        for (const int32_t off : {60, 85, 90, 92, 95, 100, 110, 135, 180}) {
            for (const int32_t way : {1, -1}) {
                const int32_t course = static_cast<int32_t>(NormalizeCourse(way * off));
                arrivals.push_back(
                    {"on " + std::to_string(course), {Arriving(start, course)}, double(course)});
            }
        }
        for (const auto& [side, from, course] :
             {std::tuple(kLeft, 230, 90.), {kRight, 130, 270.}}) {
            const LegDetails arc{
                .TurnDirection = side, .StarRadial = from, .SweepAngle = 180, .DmeDistance = 10};
            arrivals.push_back({"arc " + std::to_string(side), {Leg(AF, start, arc)}, course});
        }
        const LegDetails hold{.InboundCourse = 360, .LegDistance = 4};
        arrivals.push_back({"hold", {Leg(HF, start, hold)}, 360});
        arrivals.push_back(
            {"course",
             {Leg(IF, {east - 5, 0}), Leg(CF, start, {.MagneticCourse = 90, .Distance = 5})},
             90});
        for (const Arrival& arrival : arrivals) {
            for (const int32_t side : {0, kLeft, kRight}) {
                SCOPED_TRACE(testing::Message()
                             << "from " << east << " after " << arrival.Name << ", turn " << side);
                std::vector<LegRecord> legs = arrival.Legs;
                legs.push_back(Leg(CF, {0, 10},
                                   {.TurnDirection = side, .MagneticCourse = 360, .Distance = 12}));
                Compute(legs);
                const std::vector<PointLatLon> path = Path(legs.size() - 1);
                const Turns turns = TurnsOf({OnGlobe(start), arrival.Course}, path);
                SCOPED_TRACE(testing::Message() << turns);
                EXPECT_LT(std::abs(turns.First), 10);
                EXPECT_TRUE(turns.OneWay);
                if (side == 0) {
                    EXPECT_LT(std::abs(turns.Net), 200);
                } else if (turns.Widest > 10) {
                    EXPECT_EQ(turns.Way, static_cast<Turn>(side));
                }
                EXPECT_THAT(path.back(), IsAt(0, 10));
            }
        }
    }
}

TEST_F(Geometry, CourseToFixAfterAnArcAHoldOrACourseDoesNotLoop) {
    const MagneticSettings magnetic = UseDateOfTheCycle(Registry);
    struct Arc {
        const char* Name;
        PointLatLon Initial, End;
        LegDetails Details;
        PointLatLon Fix;
        int32_t Course;
        double Distance;
    };
    // Charleston V05-A: the arc round HVQ ends heading 168 true, 90 degrees off the course to HVQ.
    // Toledo T07: the arc round TOL ends on 338, and the course to HEVOB is 068.
    const Arc arcs[] = {
        {"KCRW",
         {38.510303, -81.712561},
         {38.322042, -81.978808},
         {.TurnDirection = kLeft, .StarRadial = 19, .SweepAngle = 263.5, .DmeDistance = 10},
         {38.349675, -81.769914},
         84,
         10},
        {"KTOL",
         {41.35, -84.0},
         {41.479769, -84.095719},
         {.TurnDirection = kRight, .StarRadial = 170, .SweepAngle = 248, .DmeDistance = 15},
         {41.540631, -83.937792},
         68,
         8},
    };
    for (const Arc& arc : arcs) {
        Start.Position = arc.Initial;
        Compute({LegAt(IF, arc.Initial), LegAt(AF, arc.End, arc.Details),
                 LegAt(CF, arc.Fix, {.MagneticCourse = arc.Course, .Distance = arc.Distance})},
                Section::ApproachTransition);
        const Turns turns = TurnsOf({arc.End, Legs[1]->GetExitCourse().value()}, Path(2), magnetic);
        SCOPED_TRACE(testing::Message() << arc.Name << ", " << turns);
        EXPECT_LT(std::abs(turns.First), 10);
        EXPECT_TRUE(turns.OneWay);
        EXPECT_LT(std::abs(turns.Net), 200);
        EXPECT_THAT(Path(2).back(), IsNear(arc.Fix));
    }

    // Mayville D31: the hold at FAR ends along the course, where the final approach begins.
    const PointLatLon far{46.753336, -96.851319};
    const PointLatLon trona{46.815547, -97.076333};
    Start.Position = far;
    Compute({LegAt(IF, far), LegAt(CF, trona, {.MagneticCourse = 283, .Distance = 10})},
            Section::FinalApproach);
    EXPECT_THAT(Path(1), ElementsAre(IsNear(trona))) << "K5N8";

    // Xichang D18: the final approach begins at FD18, where a base turn ends.
    const PointLatLon fd18{28.349208, 102.176508};
    const PointLatLon vor11{28.187133, 102.179711};
    Start.Position = fd18;
    Compute({LegAt(IF, fd18), LegAt(CF, vor11, {.MagneticCourse = 180, .Distance = 9.7})},
            Section::FinalApproach);
    EXPECT_THAT(Path(1), ElementsAre(IsNear(vor11))) << "ZUXC VOR11";
}

TEST_F(Geometry, CourseToFixReachesItsFixOnItsCourse) {
    // The published course runs north to the fix, from (0, 0), where the leg before ends, or from
    // abeam it. A course too short to join after the turn is still flown into its fix: the
    // aircraft begins along the track flown and is on the course over the last half mile. Besides
    // the lengths from 0.5 to 4 miles, two shapes that joined short of that last half mile: a
    // right angle or so onto 2.4 miles from on the line, and a base turn onto 1.6 miles from a
    // mile to one side of it.
    struct Before {
        std::string Name;
        std::vector<LegRecord> Legs;
    };
    const auto before = [&](int32_t arrival) {
        const auto back = [&](double miles) {
            const PointLatLon point = PointLatLon::FromCourseDistance(
                OnGlobe({0, 0}), arrival + 180, miles, Declination(OnGlobe({0, 0}), {}));
            return OnChart(point);
        };
        const std::string station = "D" + std::to_string(arrival);
        AddStation("Vor", station, OnGlobe(back(3)));
        const int32_t radial = static_cast<int32_t>(NormalizeCourse(arrival + 90));
        std::vector<Before> legs{
            {"arc",
             {Leg(AF, {0, 0},
                  {.NavaidIdentifier = "VOR",
                   .TurnDirection = kLeft,
                   .StarRadial = static_cast<int32_t>(NormalizeCourse(radial + 60)),
                   .SweepAngle = double(radial),
                   .DmeDistance = 10})}},
            {"hold", {Leg(HF, {0, 0}, {.InboundCourse = arrival, .LegDistance = 4})}},
            {"FD",
             {Leg(FD, back(3),
                  {.NavaidIdentifier = station,
                   .DmeIdentifier = station,
                   .Heading = arrival,
                   .DmeDistance = 3})}},
            {"FC",
             {Leg(FC, back(3),
                  {.NavaidIdentifier = station, .MagneticCourse = arrival, .TrackDistance = 3})}},
            {"CF",
             {Leg(IF, back(5)),
              Leg(CF, {0, 0},
                  {.NavaidIdentifier = station, .MagneticCourse = arrival, .Distance = 5})}},
        };
        // A heading crosses the course where it begins; one along the course never meets it.
        if (NormalizeCourse(arrival) != 180) {
            Start.Position = OnGlobe(back(3));
            legs.push_back({"VI", {Leg(VI, {.Heading = arrival})}});
        }
        return legs;
    };
    int tested = 0, beginsOff = 0, endsOff = 0;
    for (const double radius : {1., 2.}) {
        Registry.Set(prop::EstimatedRadiusCF, radius);
        for (const auto& [length, abeam] : {std::pair{0.5, 0.},
                                            {1., 0.},
                                            {2., 0.},
                                            {2.4, 0.},
                                            {4., 0.},
                                            {1.6, 1.1},
                                            {1.6, -1.1}}) {
            for (const int32_t off : {60, 90, 120, 150, 180, -60, -90, -120, -150}) {
                const int32_t arrival = static_cast<int32_t>(NormalizeCourse(off));
                for (const Before& from : before(arrival)) {
                    // A heading ends where it meets the course, never abeam it.
                    if (abeam != 0 && from.Name == "VI") continue;
                    for (const int32_t side : {0, kLeft, kRight}) {
                        SCOPED_TRACE(testing::Message()
                                     << "radius " << radius << ", " << length << " miles from "
                                     << abeam << " east, after " << from.Name << " on " << arrival
                                     << ", turn " << side);
                        std::vector<LegRecord> legs = from.Legs;
                        legs.push_back(Leg(CF, {abeam, length},
                                           {.NavaidIdentifier = "VOR",
                                            .TurnDirection = side,
                                            .MagneticCourse = 360,
                                            .Distance = length}));
                        Compute(legs, Section::ApproachTransition);
                        const Radial flown{Legs[legs.size() - 2]->GetPoint().value(),
                                           Legs[legs.size() - 2]->GetExitCourse().value()};
                        ASSERT_LT(Miles(flown.Origin, {0, 0}), 0.01);
                        ASSERT_NEAR(std::abs(SignedAngleDifference(flown.Course, arrival)), 0, 1);
                        const std::vector<PointLatLon> path = Path(legs.size() - 1);
                        const double first = TurnsOf(flown, path).First;
                        const double last = OffCourseAtTheEnd(flown.Origin, path, 360, 0.5);
                        EXPECT_LT(std::abs(first), 45);
                        EXPECT_LT(last, 20);
                        EXPECT_THAT(path.back(), IsAt(abeam, length));
                        ++tested;
                        beginsOff += std::abs(first) >= 45;
                        endsOff += last >= 20;
                    }
                }
            }
        }
    }
    std::cout << tested << " cases: " << beginsOff << " begin 45 degrees or more off the arrival, "
              << endsOff << " end 20 degrees or more off the course\n";
}

TEST_F(Geometry, InitialFixBearingSaysWhereTheFixLiesAndIsNotFlown) {
    // Charleston V05-A: the final approach begins at CUDGI, which lies on the 263.5 radial of HVQ,
    // 10 miles out. The arc of the transition ends there on 173.5, and the course to HVQ is 084.
    const MagneticSettings magnetic = UseDateOfTheCycle(Registry);
    const PointLatLon cudgi{38.322042, -81.978808};
    const PointLatLon hvq{38.349675, -81.769914};
    const std::vector<LegRecord> final{
        LegAt(IF, cudgi,
              {.NavaidIdentifier = "HVQ", .WaypointBearing = 263.5, .WaypointDistance = 10}),
        LegAt(CF, hvq, {.NavaidIdentifier = "HVQ", .MagneticCourse = 84, .Distance = 10})};
    struct Case {
        const char* Name;
        SectionStart Start;
        double Arrival, Net;
    };
    const PointLatLon west = PointLatLon::FromMagneticCourse(cudgi, 264, 10, magnetic);
    const Case cases[] = {
        {"after the arc", {cudgi, 3000, 173.5}, 173.5, -89.5},
        {"from 10 miles west", {west, 3000}, 84, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Start = test.Start;
        Compute(final, Section::FinalApproach);
        EXPECT_EQ(Rows[0].Waypoint.value().Course, 264);
        const Turns turns = TurnsOf({cudgi, test.Arrival}, Path(1), magnetic);
        SCOPED_TRACE(testing::Message() << turns);
        EXPECT_LT(std::abs(turns.First), 10);
        EXPECT_TRUE(turns.OneWay);
        EXPECT_NEAR(turns.Net, test.Net, 5);
        EXPECT_THAT(Path(1).back(), IsNear(hvq));
    }

    // Where nothing tells the track flown into it, the aircraft flies the course with no turn.
    Start = {cudgi, 3000};
    Compute(final, Section::FinalApproach);
    EXPECT_THAT(Path(1), ElementsAre(IsNear(hvq)));
}

TEST_F(Geometry, CourseToFixTooNearToJoinAfterItsTurnStillEndsOnItsCourse) {
    // London City I09 by way of LCY2: from D108E on 288, left round onto 092 to CF09, 1.6 miles
    // south, a course of a mile. A turn of a mile would end beyond the course; a tighter one
    // turns left once, some 196 degrees.
    const MagneticSettings magnetic = UseDateOfTheCycle(Registry);
    const PointLatLon d108e{51.536319, -0.168229};
    const PointLatLon cf09{51.509670, -0.168229};
    Start.Position = PointLatLon{51.505008, -0.015713};
    Compute({LegAt(IF, *Start.Position),
             LegAt(CF, d108e, {.NavaidIdentifier = "LCY", .MagneticCourse = 288, .Distance = 6}),
             LegAt(CF, cf09,
                   {.NavaidIdentifier = "LCY",
                    .TurnDirection = kLeft,
                    .MagneticCourse = 92,
                    .Distance = 1})},
            Section::ApproachTransition);
    const Turns turns = TurnsOf({d108e, 288}, Path(2), magnetic);
    SCOPED_TRACE(testing::Message() << turns);
    EXPECT_LT(std::abs(turns.First), 10);
    EXPECT_EQ(turns.Way, Turn::Left);
    EXPECT_TRUE(turns.OneWay);
    EXPECT_NEAR(turns.Net, -196, 5);
    EXPECT_LT(OffCourseAtTheEnd(d108e, Path(2), 92, 0.5, magnetic), 1);
    EXPECT_THAT(Path(2).back(), IsNear(cf09));

    // Made up, a mile's turn, at the start of a course of two miles or so north: arriving on 100,
    // the aircraft turns left, the shorter way, onto it; arriving on 090, it is on the course
    // before the fix rather than only at it. Where a turn of a mile would go round, a tighter one
    // makes an S-turn onto the course: no more than half a circle beyond the least turn onto it.
    for (const auto& [arrival, length] :
         {std::pair{100, 2.}, {90, 2.}, {70, 2.2}, {290, 2.2}, {270, 2.4}}) {
        SCOPED_TRACE(testing::Message() << "on " << arrival << ", " << length << " miles");
        Compute({Arriving({0, 0}, arrival),
                 Leg(CF, {0, length}, {.MagneticCourse = 360, .Distance = length})});
        const Turns made = TurnsOf({OnGlobe({0, 0}), double(arrival)}, Path(1));
        SCOPED_TRACE(testing::Message() << made);
        EXPECT_LT(std::abs(made.First), 10);
        EXPECT_LT(std::abs(made.Net), 200);
        EXPECT_LT(made.All, std::abs(SignedAngleDifference(arrival, 360)) + 180);
        EXPECT_LT(OffCourseAtTheEnd(OnGlobe({0, 0}), Path(1), 360, 0.5), 20);
        EXPECT_THAT(Path(1).back(), IsAt(0, length));
    }
}

TEST_F(Geometry, CourseToFixTurnsTheShorterWayRoundOntoItsCourse) {
    // From on the line of a course south, arriving 120 degrees off it to either side.
    for (const int32_t arrival : {300, 60}) {
        Compute(
            {Arriving({0, 0}, arrival), Leg(CF, {0, -6}, {.MagneticCourse = 180, .Distance = 12})});
        const Turns turns = TurnsOf({OnGlobe({0, 0}), double(arrival)}, Path(1));
        SCOPED_TRACE(testing::Message() << "arriving on " << arrival << ", " << turns);
        EXPECT_EQ(turns.Way, arrival == 300 ? Turn::Left : Turn::Right);
        EXPECT_TRUE(turns.OneWay);
        EXPECT_LT(turns.Widest, 60);
        EXPECT_NEAR(turns.Net, arrival == 300 ? -120 : 120, 1);
        EXPECT_LT(OnChart(Path(1)[Path(1).size() - 2]).North, 0);  // the join lies ahead
    }

    // From 10 miles out, the plan comes to CI07 at Molde on 190, 120 degrees off the course to
    // BIGDU, which is too near to be joined after a turn onto it: the aircraft goes the shortest
    // way round onto the course, and flies its last half mile.
    const MagneticSettings magnetic = UseDateOfTheCycle(Registry);
    const PointLatLon initial{62.669753, 6.793831};
    const PointLatLon bigdu{62.680544, 6.860397};
    Start.Position = PointLatLon::FromMagneticCourse(initial, 10, 10, magnetic);
    Compute({LegAt(IF, initial), LegAt(CF, bigdu, {.MagneticCourse = 70, .Distance = 4.4})},
            Section::ApproachTransition);
    const Turns turns = TurnsOf({initial, Legs[0]->GetCourse().value()}, Path(1), magnetic);
    SCOPED_TRACE(testing::Message()
                 << "ENML, arriving on " << Legs[0]->GetCourse().value() << ", " << turns);
    EXPECT_LT(std::abs(turns.First), 10);
    EXPECT_LT(turns.Widest, 15);
    EXPECT_LT(OffCourseAtTheEnd(initial, Path(1), 70, 0.5, magnetic), 1);
    EXPECT_THAT(Path(1).back(), IsNear(bigdu));
}

TEST_F(Geometry, CourseToFixTurnsFirstTowardsItsIntercept) {
    // Houston I08L, missed approach: along the runway, then up to 600 feet, west of the course of
    // 019 to CLEEP. The aircraft turns left onto the intercept of 064, then left again onto the
    // course.
    const MagneticSettings magnetic = UseDateOfTheCycle(Registry);
    const PointLatLon runway{30.007161, -95.358792};
    const PointLatLon cleep{30.294153, -95.171558};
    Field.Position = runway;
    Field.Elevation = 97;
    Start = {runway, 200};
    Compute({LegAt(CF, runway, {.MagneticCourse = 87, .Distance = 5}, 200),
             Leg(CA, {.MagneticCourse = 87}, 600),
             LegAt(CF, cleep, {.MagneticCourse = 19, .Distance = 20})},
            Section::MissedApproach);
    const Turns turns = TurnsOf({Legs[1]->GetPoint().value(), 87}, Path(2), magnetic);
    SCOPED_TRACE(testing::Message() << turns);
    EXPECT_LT(std::abs(turns.First), 10);
    EXPECT_EQ(turns.Way, Turn::Left);
    EXPECT_TRUE(turns.OneWay);
    EXPECT_NEAR(turns.Net, -68, 1);
    EXPECT_THAT(Path(2).back(), IsNear(cleep));
}

TEST_F(Geometry, CourseToFixAlmostOnItsCourseGoesStraightIn) {
    // A final approach on 351, from a fix to a runway 5.7 miles on, which lies to one side of the
    // course through that fix. A turn of 45 degrees to the side would take 0.29 miles.
    struct Case {
        ChartPoint Runway;
        double Distance;
    };
    const Case cases[] = {{{-0.803, 5.644}, 6},   {{-0.981, 5.616}, 6},     // 0.09 miles
                          {{-0.744, 5.653}, 6},   {{-1.040, 5.606}, 6},     // 0.15
                          {{-0.625, 5.672}, 5.7}, {{-1.158, 5.588}, 5.7}};  // 0.27
    // The aircraft comes to the first fix on the course.
    Start.Position = OnGlobe({3.128, -19.754});
    for (const auto& [runway, distance] : cases) {
        Compute({Leg(IF, {1.564, -9.877}), Leg(CF, {0, 0}, {.MagneticCourse = 351, .Distance = 10}),
                 Leg(CF, runway, {.MagneticCourse = 351, .Distance = distance})});
        EXPECT_THAT(Path(1), ElementsAre(IsAt(0, 0)));
        EXPECT_THAT(Path(2), ElementsAre(IsAt(runway.East, runway.North))) << runway;
    }
}

TEST_F(Geometry, CourseToFixFromOnItsCourseRunsStraightOn) {
    // Most courses to a fix begin at a fix that the leg before drew on much the same course: on the
    // line, or a little off it where the data rounds its courses to whole degrees. From anywhere
    // nearer than a turn onto the intercept and back onto the course would take it, the aircraft
    // flies straight to the fix.
    for (const PointLatLon fix : {PointLatLon{30, -88.357}, PointLatLon{47.449, -122.309}}) {
        const double variation = Declination(fix, {});
        for (const int32_t course : {351, 74, 200}) {
            for (const double lineOff : {-1, 0, 1}) {
                const PointLatLon abeam =
                    PointLatLon::FromCourseDistance(fix, course + 180 + lineOff, 8, variation);
                for (const double aside :
                     {0., 0.001, -0.001, 0.01, -0.01, 0.05, -0.05, 0.2, -0.2, 0.4, -0.4}) {
                    const PointLatLon start =
                        PointLatLon::FromCourseDistance(abeam, course + 90, aside, variation);
                    for (const int32_t arrival : {course, course + 5, course - 5}) {
                        SCOPED_TRACE(testing::Message() << "variation " << variation << ", course "
                                                        << course << lineOff << ", " << aside
                                                        << " aside, arriving on " << arrival);
                        Compute({LegAt(TF, start, {.MagneticCourse = arrival}),
                                 LegAt(CF, fix, {.MagneticCourse = course, .Distance = 8})});
                        EXPECT_THAT(Path(1), ElementsAre(IsNear(fix)));
                        EXPECT_LT(std::abs(TurnsOf({start, double(arrival)}, Path(1)).Widest), 10);
                    }
                }
            }
        }
    }
}

TEST_F(Geometry, CourseToFixOnFinalApproachRunsStraightOn) {
    const MagneticSettings magnetic = UseDateOfTheCycle(Registry);
    struct Fix {
        PointLatLon Position;
        int32_t Course;
        double Distance;
    };
    struct Case {
        const char* Name;
        PointLatLon Initial;
        std::vector<Fix> Fixes;
    };
    // Each runs from its initial fix, where the aircraft arrives on the course of the first leg.
    const Case cases[] = {
        {"ZUXC I36",
         {27.782092, 102.192033},
         {{{27.828861, 102.190286}, 359, 2.8}, {{27.972706, 102.184928}, 359, 8.6}}},
        {"ENML I07-X",
         {62.669753, 6.793831},
         {{{62.680544, 6.860397}, 70, 2.0}, {{62.742700, 7.249297}, 70, 11.4}}},
        {"KGYB D17-A", {30.076325, -96.792711}, {{{30.127744, -96.891675}, 293, 6}}},
    };
    for (const Case& approach : cases) {
        SCOPED_TRACE(approach.Name);
        const double inbound = approach.Fixes.front().Course;
        Start.Position =
            PointLatLon::FromMagneticCourse(approach.Initial, inbound + 180.5, 10, magnetic);
        std::vector<LegRecord> legs{LegAt(IF, approach.Initial)};
        for (const Fix& fix : approach.Fixes) {
            legs.push_back(
                LegAt(CF, fix.Position, {.MagneticCourse = fix.Course, .Distance = fix.Distance}));
        }
        Compute(legs, Section::FinalApproach);
        ASSERT_EQ(Legs[0]->GetCourse(), inbound);
        PointLatLon from = approach.Initial;
        for (size_t i = 0; i < approach.Fixes.size(); ++i) {
            const Fix& fix = approach.Fixes[i];
            EXPECT_THAT(Path(i + 1), ElementsAre(IsNear(fix.Position))) << "to fix " << i + 1;
            EXPECT_LT(
                std::abs(SignedAngleDifference(Course(from, fix.Position, magnetic), fix.Course)),
                10);
            from = fix.Position;
        }
    }
}

TEST_F(Geometry, CourseToFixDoesNotInterceptBeyondItsFix) {
    // Turning back at once would meet the course at (4, -1.59), with the fix behind. The aircraft
    // turns right round onto the course north of the fix, and flies it south into the fix.
    Compute({Arriving({0, 0}, 360), Leg(CF, {4, 1}, {.MagneticCourse = 180, .Distance = 3})});
    const std::vector<PointLatLon> path = Path(1);
    const Turns turns = TurnsOf({OnGlobe({0, 0}), 360}, path);
    SCOPED_TRACE(testing::Message() << turns);
    EXPECT_LT(std::abs(turns.First), 10);
    EXPECT_TRUE(turns.OneWay);
    EXPECT_NEAR(turns.Net, 180, 1);
    for (const PointLatLon point : path) {
        if (OnChart(point).North < 0.99) {
            EXPECT_LT(OnChart(point).East, 3.9) << OnChart(point);
        }
    }
    // The turn is drawn in steps of 10 degrees, so its last step onto the course lies at most 5
    // off.
    EXPECT_LT(OffCourseAtTheEnd(OnGlobe({0, 0}), path, 180, 0.5), 5);
    EXPECT_THAT(path.back(), IsAt(4, 1));
}

TEST_F(Geometry, ProcedureTurnFindsItsRadialBothWays) {
    for (const auto& [side, east] : {std::pair(kLeft, 1.0), {kRight, -1.0}}) {
        Compute({Leg(PI, {0, 0},
                     {.TurnDirection = side,
                      .OutboundRadialFromFix = 360,
                      .FirstTurn = 360 + 45 * east,
                      .TurnLimitToFix = 5,
                      .OutboundDistanceFromFix = 3})});
        const std::vector<PointLatLon> path = Path(0);
        ASSERT_EQ(path.size(), 23);
        EXPECT_THAT(Slice(path, 0, 2), ElementsAre(IsAt(0, 5), IsAt(2.12 * east, 7.12)));
        EXPECT_THAT(Slice(path, 2, 19), Each(IsOnCircle(1.41 * east, 7.83, 1)));
        EXPECT_THAT(path[11], IsAt(2.12 * east, 8.54));
        EXPECT_THAT(Slice(path, 21, 2), ElementsAre(IsAt(0, 7.83), IsAt(0, 5)));
        EXPECT_EQ(Legs[0]->GetCourse(), 180);
        EXPECT_THAT(Reports, IsEmpty());
    }
}

TEST_F(Geometry, HoldLiesOnItsSideAndCloses) {
    Registry.Set(prop::AircraftEstimatedVelocity, 240);
    const LegDetails fourMiles{.InboundCourse = 360, .LegDistance = 4};
    const LegDetails oneMinute{.InboundCourse = 360, .LegDistanceType = 1, .LegDistance = 60};
    for (const auto& [code, length] :
         {std::pair(HF, fourMiles), {HA, oneMinute}, {HM, oneMinute}}) {
        for (const auto& [side, east] : {std::pair(0, -1), {kLeft, -1}, {kRight, 1}}) {
            LegRecord hold = Leg(code, {0, 0}, length);
            hold.Details.TurnDirection = side;
            Compute({hold});
            const std::vector<PointLatLon> path = Path(0);
            ASSERT_EQ(path.size(), 38);
            EXPECT_THAT(path.front(), IsAt(0, 0));
            EXPECT_EQ(path.front(), path.back());
            EXPECT_THAT(Slice(path, 1, 18), Each(IsOnCircle(east, 0, 1)));
            EXPECT_THAT(Slice(path, 19, 18), Each(IsOnCircle(east, -4, 1)));
            EXPECT_THAT(path[10], IsAt(east, 1));
            EXPECT_THAT(path[28], IsAt(east, -5));
        }
    }
}

TEST_F(Geometry, PreviewDropsRepeatsAndMeasuresPastLegsWithoutAPoint) {
    const LegRecord first = Leg(IF, {0, 0}, {.WaypointCodeId = "A"});
    LegRecord higher = first;
    higher.FirstAltitude = 3000;
    const LegRecord blank = Leg(TF, LegDetails{});
    Compute({blank, first, first, first, higher, Leg(TF, {3, 4}), blank, blank, first});

    const std::vector<double> totals =
        AccumulateLegDistances(ComputeLegDistances(RemoveDuplicateLegs(Legs)));
    EXPECT_THAT(totals, testing::Pointwise(DoubleNear(0.01), {0., 0., 0., 5., 5., 5., 10.}));
}

}  // namespace
