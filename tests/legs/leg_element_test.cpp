/*
 * Feeds hand-made leg records through Compute and checks the rows that come out: first the
 * waypoint, image and path data of ordinary rows, then the drawables that a row gains in debug
 * mode.
 */
#include "tests/legs/leg_test.h"

namespace {

using enum LegCode;
using testing::ElementsAre, testing::IsEmpty;

using LegElement = LegTest;

// Keeps only the points, in drawing order, and passes over the other kinds of drawable, so a test
// that cares about those has to check the size of the list as well.
std::vector<std::string> DebugLabels(const FlightPlanElement& row) {
    std::vector<std::string> labels;
    for (const DebugDrawable& drawable : row.DebugDrawables) {
        if (const auto* point = std::get_if<DrawDebugPoint>(&drawable)) {
            labels.push_back(point->Name);
        }
    }
    return labels;
}

TEST_F(LegElement, CarriesTheLegsLimitsAndKind) {
    // The altitude of 60000 is expected back as 50000, and the bearing of 44.5 as the whole course
    // 45.
    LegRecord fix = Leg(IF, {1, 2}, {.WaypointCodeId = "FIX", .WaypointBearing = 44.5}, 60000);
    fix.AltitudeConstraint = AltitudeRestriction::Below;
    fix.FirstSpeed = 230;
    LegRecord hold = Leg(HM, {1, 2}, {.LegDistance = 4});
    hold.AltitudeConstraint = AltitudeRestriction::Between;
    Compute({fix, hold}, Section::MissedApproach);

    const FlightPlanWaypoint& first = Rows[0].Waypoint.value();
    EXPECT_EQ(Rows[0].Image.value().Name, "FIX");
    EXPECT_TRUE(Rows[0].Path.value().MissedApproach);
    EXPECT_EQ(first.CreatedBy, Section::MissedApproach);
    EXPECT_EQ(first.ProcedureAltitude, 50000);
    EXPECT_EQ(first.AltitudeConstraint, AltitudeLimit::AtOrBelow);
    EXPECT_EQ(first.ProcedureSpeed, 230);
    EXPECT_EQ(first.Course, 45);

    // The hold has no fix name, altitude or speed. Its row therefore has no image, and its Between
    // restriction ends up as None.
    const FlightPlanWaypoint& second = Rows[1].Waypoint.value();
    EXPECT_FALSE(second.HasAltitude() || second.HasSpeed() || Rows[1].Image);
    EXPECT_EQ(second.AltitudeConstraint, AltitudeLimit::None);
    EXPECT_EQ(second.LegKind, HoldKind::ToManualTermination);
    EXPECT_THAT(Rows[1].DebugDrawables, IsEmpty());
}

TEST_F(LegElement, ShowsItsConstructionInDebugMode) {
    // Compute passes this flag on while it builds the rows, so it must be set first.
    DebugMode = true;
    Registry.Set(prop::MapAngleSeparation, 7);
    Compute({Leg(HA, {0, 0}, {.NavaidIdentifier = "VOR", .InboundCourse = 360, .LegDistance = 4}),
             Leg(CF, {4, 12},
                 {.WaypointCodeId = "FIX",
                  .NavaidIdentifier = "VOR",
                  .MagneticCourse = 360,
                  .Distance = 10})});
    EXPECT_THAT(DebugLabels(Rows[0]), ElementsAre("dpHA-VOR", "dcdHA-VOR", "dctHA-VOR"));
    // Three of the 55 drawables are the points named above; the other 52 are of other kinds.
    EXPECT_EQ(Rows[0].DebugDrawables.size(), 2 * 26 + 3);
    EXPECT_EQ(Rows[1].Waypoint.value().Name, "CF-FIX");
    EXPECT_THAT(DebugLabels(Rows[1]),
                ElementsAre("dCFfirst-VOR", "dCFlast-VOR", "dCFcenter-VOR", "dCFlatlon-VOR",
                            "dCFintercepted-VOR", "dCFnavaid-VOR"));
}

}  // namespace
