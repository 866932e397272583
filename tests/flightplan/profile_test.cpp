/*
 * Builds plans from short altitude texts, completes them with CompleteAltitudes, and compares what
 * AutopilotSettings::AltitudeOf gives for each row with a path worked out by hand. No gauge or
 * host takes part, so a failure here points to the altitude rules themselves.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "flightplan/autopilot.h"
#include "flightplan/plan_profile.h"

namespace {

// A row as a procedure or a pilot gives it: "" no altitude of its own, "T5000" typed, "=5000" at,
// ">5000" at or above, "<5000" at or below, "3000-14500" between; and the miles from the row
// before.
struct Fix {
    // The section decides how a row without an altitude is filled: a SID row climbs towards the
    // cruise, a STAR row lies on the path back from a later fix, and a missed approach row takes
    // its altitude from its own section.
    Section CreatedBy;
    std::string Altitude;
    double Miles;
};

// Reading stops at the first character that is not a digit, so "3000-14500" gives 3000. Text
// without a leading number gives 0.
int32_t Feet(std::string_view text) {
    int32_t feet = 0;
    std::from_chars(text.data(), text.data() + text.size(), feet);
    return feet;
}

FlightPlanElement MakeRow(const Fix& fix) {
    FlightPlanWaypoint waypoint{.CreatedBy = fix.CreatedBy, .LegDistance = fix.Miles};
    const std::string_view text = fix.Altitude;
    // Drops the leading mark, so "T5000" gives 5000. For "3000-14500" this cuts off a digit and
    // gives 0, which does no harm because the dash branch below replaces the window and uses its
    // upper edge.
    const int32_t feet = text.empty() ? 0 : Feet(text.substr(1));
    if (text.empty()) {
        waypoint.AltitudeFromNeighbours = true;
    } else if (text[0] == 'T') {
        waypoint.SetAltitude(feet);
    } else {
        const size_t dash = text.find('-');
        AltitudeWindow window{feet, feet};
        // An open side gets a bound far outside the altitudes used here, so ">7000" becomes 7000
        // to 99999 and "<9000" becomes -99999 to 9000.
        if (text[0] == '>') window = {feet, 99999};
        if (text[0] == '<') window = {-99999, feet};
        if (dash != std::string_view::npos) {
            window = {Feet(text.substr(0, dash)), Feet(text.substr(dash + 1))};
        }
        // A "between" row carries its upper edge as the procedure altitude, 14500 for
        // "3000-14500"; the other forms carry their one number.
        waypoint.ProcedureAltitude = dash == std::string_view::npos ? feet : window.Highest;
        waypoint.ProcedureWindow = window;
    }
    return {.Waypoint = waypoint};
}

// What the autopilot is sent at each fix.
std::vector<int32_t> PathOf(const std::vector<Fix>& fixes, int32_t cruise) {
    FlightPlan plan;
    for (const Fix& fix : fixes)
        plan.Rows.push_back(MakeRow(fix));
    // Needs the whole plan, because a row can depend on fixes far behind it: in the second case
    // the at-or-below 9000 of the fifth row also holds down the second, third and fourth.
    CompleteAltitudes(plan, cruise);
    const AutopilotSettings settings{.CruiseAltitude = cruise};
    std::vector<int32_t> path;
    for (const FlightPlanElement& row : plan.Rows)
        path.push_back(settings.AltitudeOf(*row.Waypoint));
    return path;
}

using enum Section;

}  // namespace

// Each case is the shape of a real procedure, with the altitudes worked out by hand: 318 ft a mile
// back from the altitude after.
TEST(Profile, ClimbsToTheCruiseAndComesDownOnOnePath) {
    // In the transition case, 8 miles before 3000 ft gives 3000 + 8 × 318 = 5544, which lies
    // inside the window, and 20 miles more give 11904. Where the path would pass the cruise it is
    // cut off there: 24770 + 20 × 318 = 31130 becomes 30000.
    const struct {
        const char* Shape;
        int32_t Cruise;
        std::vector<Fix> Fixes;
        // One altitude for each fix, in the same order. Fractions of a foot do not appear: 9000 +
        // 13.4 × 318 = 13261.2 is expected as 13261.
        std::vector<int32_t> Path;
    } cases[] = {
        {"a SID without altitudes, then 400 NM to the destination",
         24000,
         {{Departure, "T2000", 0},
          {Sid, "", 3},
          {Sid, "", 15},
          {Sid, "", 16},
          {Destination, "T600", 400}},
         {2000, 24000, 24000, 24000, 600}},
        {"a climb below a lower at-or-below ahead, and the airway after it",
         30000,
         {{Departure, "T1000", 0},
          {Sid, "", 5},
          {Sid, "<11000", 10},
          {Sid, "", 5},
          {Sid, "<9000", 10},
          {Route, "", 30}},
         {1000, 9000, 9000, 9000, 9000, 30000}},
        {"the first window of a transition, between 3000 and 14500 ft",
         20000,
         {{Route, "", 0},
          {ApproachTransition, "3000-14500", 20},
          {FinalApproach, "=3000", 8},
          {FinalApproach, "=500", 6}},
         {11904, 5544, 3000, 500}},
        {"an at-or-below first window, then at 9000 30 NM on",
         30000,
         {{Route, "", 0}, {Star, "<26000", 40}, {Star, "=9000", 30}},
         {30000, 18540, 9000}},
        {"at or above 7000, then at or above 20000: no climb",
         30000,
         {{Route, "", 0}, {Star, ">7000", 20}, {Star, ">20000", 15}, {Star, "=13000", 20}},
         {30000, 24770, 20000, 13000}},
        {"two windows at one point, one above the other",
         30000,
         {{Route, "", 0},
          {Star, ">7000", 20},
          {ApproachTransition, ">2400", 0},
          {FinalApproach, "=2400", 8},
          {FinalApproach, "=500", 5}},
         {13360, 7000, 7000, 2400, 500}},
        {"a window and a row without one at one point",
         30000,
         {{Route, "", 0},
          {Star, "11000-17000", 20},
          {ApproachTransition, "", 0},
          {ApproachTransition, "=9000", 13.4}},
         {19621, 13261, 13261, 9000}},
        {"a missed approach climbs to its own altitudes, never to the cruise",
         30000,
         {{FinalApproach, "=500", 0},
          {MissedApproach, "=1820", 3},
          {MissedApproach, "<4000", 5},
          {MissedApproach, "", 4},
          {MissedApproach, "=7000", 6},
          {MissedApproach, "", 0}},
         {500, 1820, 4000, 7000, 7000, 7000}},
        {"a missed approach below an at-or-below ahead",
         30000,
         {{FinalApproach, "=500", 0},
          {MissedApproach, "", 2},
          {MissedApproach, "<3000", 5},
          {MissedApproach, "=5000", 6}},
         {500, 3000, 3000, 5000}},
    };
    for (const auto& [shape, cruise, fixes, path] : cases) {
        EXPECT_EQ(PathOf(fixes, cruise), path) << shape;
    }
}
