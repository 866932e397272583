/*
 * Feeds the leg computation with stations out of reach, legs without a fix or a predecessor, and
 * absurd settings, and checks that it still gives usable positions. The tests build leg records,
 * pass them to Compute, and then read the results from Rows, Legs and Reports, which hold the
 * outcome of the latest call only. Two tests sweep over all leg codes and check just the bounds of
 * the result; the others pin down the fallback position and the exact report for single cases.
 */
#include <limits>

#include "geo/geodesy.h"
#include "tests/legs/leg_test.h"

namespace {

using enum LegCode;
using testing::ElementsAre;

constexpr PointLatLon kPacific{-20, 170};

// Fills the columns of every table at once.
LegRecord AnyLeg(LegCode code, const std::string& station, bool blankFix) {
    // The station chooses between good and bad data. "VOR" is near the airport and goes with the
    // arc centre "CTR"; another name, such as "FAR", is used for the navaid, the DME and the
    // centre alike, so that all three lookups fail together.
    const LegDetails details{.NavaidIdentifier = station,
                             .DmeIdentifier = station,
                             .ArcCenter = station == "VOR" ? "CTR" : station,
                             .MagneticCourse = 40,
                             .Course = 50,
                             .Heading = 60,
                             .InboundCourse = 70,
                             .StarRadial = 80,
                             .OutboundRadialFromFix = 90,
                             .LegDistanceType = 1,
                             .SweepAngle = 150,
                             .DmeDistance = 8,
                             .Distance = 9,
                             .TrackDistance = 5,
                             .Radial = 340,
                             .FirstTurn = 135,
                             .TurnLimitToFix = 5,
                             .OutboundDistanceFromFix = 3,
                             .Radius = 5,
                             .LegDistance = 60};
    // With a blank fix the record gets no coordinates, and the leg must take its position from
    // elsewhere.
    return blankFix ? Leg(code, details, 1000) : Leg(code, {8, 4}, details, 1000);
}

class BadData : public LegTest {
protected:
    BadData() {
        DebugMode = true;
        // FAR does exist, but on the other side of the range that lookups accept. It tests that a
        // station found by name alone is not used when it is too distant.
        AddStation("Vor", "FAR", kPacific);
        AddStation("Waypoint", "FAR", kPacific);
    }

    // Whether every position of every leg and row is that near to the airport. NaN is not.
    bool AllWithin(double miles) const {
        std::vector<PointLatLon> all;
        // Rows and Legs run in parallel: row i was made from leg i. Each row is expected to have a
        // waypoint, even where its leg has no point.
        for (size_t i = 0; i < Rows.size(); ++i) {
            const FlightPlanElement& row = Rows[i];
            all.insert(all.end(), row.Points().begin(), row.Points().end());
            all.push_back(row.Waypoint->Position);
            if (Legs[i]->GetPoint()) all.push_back(*Legs[i]->GetPoint());
            for (const DebugDrawable& drawable : row.DebugDrawables) {
                std::visit([&](const auto& mark) { all.push_back(mark.Position); }, drawable);
            }
        }
        // An empty list passes, so this says something only after a Compute that produced rows.
        return std::ranges::all_of(
            all, [&](PointLatLon point) { return DistanceNm(kChartOrigin, point) < miles; });
    }
};

TEST_F(BadData, NoPairOfLegsStraysFromTheAirport) {
    std::vector<LegRecord> legs;
    for (const LegTable& table : LegTables()) {
        // Each code enters twice, once with good data and once with a distant station and no fix.
        // The loops below then try every ordered pair, a leg followed by itself included.
        legs.push_back(AnyLeg(table.Code, "VOR", false));
        legs.push_back(AnyLeg(table.Code, "FAR", true));
    }
    Start.Position = PointLatLon{};
    for (const LegRecord& first : legs) {
        for (const LegRecord& second : legs) {
            Compute({first, second});
            EXPECT_TRUE(AllWithin(100))
                << LegLetters(first.Code) << first.Details.NavaidIdentifier << " "
                << LegLetters(second.Code) << second.Details.NavaidIdentifier;
        }
    }
}

TEST_F(BadData, NoSettingMakesAnEndlessPathOrAPointOffTheGlobe) {
    using Limits = std::numeric_limits<double>;
    std::vector<LegRecord> legs;
    for (const LegTable& table : LegTables()) {
        // Puts an arrival with a known position and course before each leg, so that a leg spoilt
        // by the setting does not deprive the next one of its start.
        legs.push_back(Arriving({-3, -6}, 300));
        legs.push_back(AnyLeg(table.Code, "VOR", false));
    }
    for (const NumberProperty setting :
         {prop::MapAngleSeparation, prop::EstimatedRadius, prop::EstimatedRadiusCF,
          prop::EstimatedRadiusDF, prop::EstimatedRadiusPI, prop::AircraftFeetPerMinute,
          prop::AircraftEstimatedVelocity, prop::EstimatedDistanceOnNMForVM,
          prop::MaxDistanceForIntersections, prop::MagneticAproximatedAltitude,
          prop::MagneticYear}) {
        for (const double value :
             {0., -1., 1e-300, 1e300, Limits::infinity(), Limits::quiet_NaN()}) {
            // Only one setting is bad at a time, so a failure names its cause.
            Registry.ResetAll();
            Registry.Set(setting, value);
            Compute(legs);
            // Half the way round the globe is about 10,800 miles, so every real position passes
            // and only NaN fails.
            EXPECT_TRUE(AllWithin(11000)) << static_cast<int>(setting) << " = " << value;
            for (const FlightPlanElement& row : Rows) {
                EXPECT_LT(row.Points().size(), 730);
            }
        }
    }
}

TEST_F(BadData, NavaidIsTheNearestVorInReachAndOtherwiseAnNdb) {
    // The NDB is nearest at 1 mile, yet the VOR at 6 must win over it and over the one at 30. For
    // FAR the only VOR is out of reach, which leaves the NDB.
    AddStation("Ndb", "TWO", OnGlobe({1, 0}));
    AddStation("Vor", "TWO", OnGlobe({0, 30}));
    AddStation("Vor", "TWO", OnGlobe({0, 6}));
    AddStation("Ndb", "FAR", OnGlobe({2, 0}));
    Compute({Leg(CD, {.NavaidIdentifier = "TWO"}), Leg(CD, {.NavaidIdentifier = "FAR"})});
    // With no course or distance in its data the leg ends at the station itself, which reveals the
    // one chosen.
    EXPECT_THAT(Legs[0]->GetPoint(), IsAt(0, 6));
    EXPECT_THAT(Legs[1]->GetPoint(), IsAt(2, 0));
}

TEST_F(BadData, LegWithoutAPointBorrowsOneAndTheNextStartsFromTheLastKnown) {
    Compute({Arriving({2, 3}, 90), Leg(CD, {.NavaidIdentifier = "FAR"}),
             Leg(CA, {.MagneticCourse = 90}, 1000),
             Leg(VD, {.DmeIdentifier = "NIL", .Heading = 180, .Distance = 2})});
    EXPECT_FALSE(Legs[1]->GetPoint());
    EXPECT_THAT(Path(1), ElementsAre(IsAt(2, 3)));
    // The leg before has no point, so the climb starts at (2, 3). 1,000 feet take 7 miles, which
    // ends it at (9, 3), and the next leg goes 2 miles south from there.
    EXPECT_THAT(Path(2), ElementsAre(IsAt(9, 3)));
    EXPECT_THAT(Path(3), ElementsAre(IsAt(9, 1)));
    // Both failed lookups are reported before the second pass complains, so stations are resolved
    // for all legs before positions are carried from one to the next.
    EXPECT_THAT(Reports, ElementsAre("CD: NEAREST WAYPOINT NOT FOUNDFAR",
                                     "VD: NEAREST WAYPOINT NOT FOUNDNIL",
                                     "ERROR on CA second pass, prev waypoint without coordinates"));
}

TEST_F(BadData, LegsThatNeedAPreviousOneAreReportedWhenFirst) {
    Compute({AnyLeg(CR, "VOR", true), Arriving({2, 3}, 90)});
    EXPECT_THAT(Path(0), ElementsAre(IsAt(2, 3)));
    EXPECT_THAT(
        Reports,
        ElementsAre(
            "ERROR on CR second pass, prev or next waypoint without coordinates/direction"));

    Compute({AnyLeg(VR, "VOR", true), Arriving({2, 3}, 90)});
    EXPECT_FALSE(Rows[0].Path);
    // With nothing before it, the leg draws no path and its image sits at the point of the leg
    // after it.
    EXPECT_THAT(Rows[0].Image.value().Position, IsAt(2, 3));
    EXPECT_THAT(
        Reports,
        ElementsAre("ERROR on VR second pass, prev waypoint without coordinates / direction"));

    Compute({AnyLeg(VR, "VOR", true), AnyLeg(VM, "VOR", true), Arriving({-2, 3}, 90)});
    EXPECT_THAT(Path(1), ElementsAre(kChartOrigin));
    EXPECT_EQ(Legs[1]->GetCourse(), 60);

    Compute({AnyLeg(VI, "VOR", true)});
    EXPECT_FALSE(Rows[0].Path || Rows[0].Image);
    // A lone leg has no neighbour to borrow from, so its waypoint falls back to the airport.
    EXPECT_EQ(Rows[0].Waypoint->Position, kChartOrigin);
    EXPECT_THAT(Reports, ElementsAre("ERROR on VI second pass, no prev point"));

    Compute({AnyLeg(RF, "VOR", false)});
    EXPECT_FALSE(Legs[0]->GetCourse());
    EXPECT_THAT(Reports, ElementsAre("RRF: VALID ANGLE NOT FOUND FOR START ANGLECTR"));
}

TEST_F(BadData, FigureThatCannotBeBuiltIsLeftOut) {
    Compute({Arriving({0, 0}, 360), AnyLeg(RF, "FAR", false)});
    // Without a centre there is no arc, and the path is reduced to the fix.
    EXPECT_THAT(Path(1), ElementsAre(IsAt(8, 4)));
    EXPECT_THAT(Reports, ElementsAre("RF: NEAREST WAYPOINT NOT FOUNDFAR"));

    LegRecord turnAway = AnyLeg(PI, "VOR", false);
    // The first turn, 135, already leads 45 degrees to the right of the outbound 90. Turning right
    // again leads away from the radial, so the two never meet.
    turnAway.Details.TurnDirection = kRight;
    Compute({turnAway});
    // One point fewer than the 23 of a complete procedure turn: just the intersection is missing.
    EXPECT_EQ(Path(0).size(), 22);
    EXPECT_THAT(Reports, ElementsAre("ERROR on PI first pass, no intersection"));
}

}  // namespace
