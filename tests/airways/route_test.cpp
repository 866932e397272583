/*
 * Builds routes out of pieces of airways, typed as start, airway and end or picked from lists, and
 * reads the result back through the gauge's properties alone. The fixture writes its own small set
 * of airways before it loads the gauge. A typed piece stays pending until RouteSetCurrentRoute
 * commits it, and a picked one until RouteListApply does; Routes then spells out what the plan
 * holds.
 */
#include <cmath>
#include <sstream>

#include "tests/support/gauge_test.h"

namespace {

// An airway of ats.txt through fixes that are named by one letter each.
std::string Airway(const std::string& name, const std::string& fixes) {
    std::ostringstream text;
    text << "A," << name << '\n';
    // Each pair of neighbours becomes one segment, so "AFD" gives A to F and F to D. A fix has the
    // same numbers wherever it occurs, D always 1 and 3.
    for (size_t at = 1; at < fixes.size(); ++at) {
        text << "S," << fixes[at - 1] << ",1," << fixes[at - 1] - 'A' << ',' << fixes[at] << ",1,"
             << fixes[at] - 'A' << ",90,90,60\n";
    }
    return text.str();
}

class RouteTest : public GaugeTest {
protected:
    RouteTest() {
        InstallNavData(PROJECT_ROOT "/examples/navdata");
        WriteFile(std::filesystem::path(kNavDataFolder) / "ats.txt",
                  Airway("ONE", "ABCDE") + Airway("TWIN", "AFD") + Airway("TWIN", "AGHD") +
                      Airway("TWIN", "IJ") + Airway("TWIN", "FG") + Airway("LOOP", "KLMKN") +
                      Airway("LOOP", "OP"));
        Load();
    }

    // The end goes last because it is judged against the other two: one that they do not lead to
    // reads back empty. Nothing is committed here.
    void Enter(const std::string& start, const std::string& airway, const std::string& end) {
        Set("RouteCurrentStart", start);
        Set("RouteCurrentRouteName", airway);
        Set("RouteCurrentEnd", end);
    }

    // Every piece as the fixes of its segments: "AB BC | CD".
    std::string Routes() {
        // Both index properties select what the following reads refer to, so each is set first,
        // and they are left on the last piece and segment.
        std::string text;
        for (int route = 0; route < Number("RouteGetRoutesNumber"); ++route) {
            Set("RouteRouteIndex", route);
            if (route > 0) text += " |";
            for (int segment = 0; segment < Number("RouteGetSegmentsNumber"); ++segment) {
                Set("RouteSegmentsIndex", segment);
                text += (text.empty() ? "" : " ") + Text("RouteGetSegmentWaypoint1Identifier") +
                        Text("RouteGetSegmentWaypoint2Identifier");
            }
        }
        return text;
    }
};

TEST_F(RouteTest, APieceFollowsOneAirwayInItsStoredDirection) {
    // Empty segments mean that the piece is refused. ONE is stored from A to E, so D to B runs
    // against it.
    const std::array<const char*, 4> cases[] = {
        {"B", "ONE", "E", "BC CD DE"},
        {"D", "ONE", "B", ""},
        {"C", "ONE", "B", ""},
        {"C", "ONE", "C", "CC"},
        {"A", "ONE", "A", ""},
        {"A", "TWIN", "D", "AF FD"},  // the first of two namesakes
        {"A", "TWIN", "H", "AG GH"},
        {"F", "TWIN", "G", "FG"},
        {"A", "TWIN", "J", ""},  // each fix on another airway of that name
        {"K", "LOOP", "N", "KN"},
        {"K", "LOOP", "M", ""},  // K is left twice
        {"K", "LOOP", "K", ""},
        {"K", "LOOP", "P", ""},  // and leaving K twice does not lead to P
    };
    for (const auto& [start, airway, end, segments] : cases) {
        SCOPED_TRACE(testing::Message() << start << ' ' << airway << ' ' << end);
        Set("RouteClearFromIndex", 0);
        Enter(start, airway, end);
        EXPECT_EQ(Text("RouteCurrentEnd"), *segments ? end : "");
        Set("RouteSetCurrentRoute", -1);
        EXPECT_EQ(Routes(), segments);
    }
}

TEST_F(RouteTest, TheTargetOfACommitAppendsReplacesOrDiscards) {
    // The plan holds one piece, at index 0. A negative target appends, 0.3 counts as 0 and
    // replaces, and 1 is the next free place and appends. The others discard the pending piece, as
    // the last commit shows.
    const std::pair<double, const char*> cases[] = {{-0.3, "AB | BC"}, {0.3, "BC"}, {1, "AB | BC"},
                                                    {2, "AB"},         {NAN, "AB"}, {1e300, "AB"}};
    for (const auto& [target, routes] : cases) {
        Set("RouteClearFromIndex", -2);
        Enter("A", "ONE", "B");
        Set("RouteSetCurrentRoute", 0);
        Enter("B", "ONE", "C");
        Set("RouteCurrentEnd", "Z");  // refused, so the piece to C stands
        Set("RouteSetCurrentRoute", target);
        Set("RouteSetCurrentRoute", -1);  // there is no piece left to commit
        EXPECT_EQ(Routes(), routes) << target;
    }
}

TEST_F(RouteTest, ClearingBeyondTheEndLeavesThePlanAlone) {
    Enter("A", "ONE", "B");
    Set("RouteSetCurrentRoute", -1);
    Set("FlightPlanUpdateCallback", 0);
    // The only piece has index 0, so 0.5 must not be cut down to 0, which would clear it.
    for (const double index : {0.5, 1e300, double{NAN}}) {
        Set("RouteClearFromIndex", index);
    }
    EXPECT_EQ(Routes(), "AB");
    EXPECT_EQ(Number("FlightPlanUpdateCallback"), 0);
}

TEST_F(RouteTest, EachStepOfTheListsUndoesThoseAfterIt) {
    Set("RouteListFrom", "A");
    Set("RouteListEnd", 0);
    EXPECT_EQ(Number("RouteListEnd"), -1);
    Set("RouteListVia", 0);
    // From A the ends along ONE are B, C, D and E, so 3 is E and the preview has the five fixes A
    // to E.
    Set("RouteListEnd", 3);
    Set("RouteListVia", 3);  // there are three
    EXPECT_EQ(Number("RouteGetListPreviewNumber"), 5);

    Set("RouteListVia", 1);
    EXPECT_EQ(Number("RouteGetListEndNumber"), 2) << "up to where the namesake begins";
    EXPECT_EQ(Number("RouteGetListPreviewNumber"), 0);
    Set("RouteListApply", -1);
    EXPECT_EQ(Routes(), "");

    Set("RouteListFrom", "E");
    EXPECT_EQ(Text("RouteListFrom"), "");
    EXPECT_EQ(Number("RouteListVia"), -1);
    EXPECT_EQ(Number("RouteGetListEndNumber"), 0);
}

TEST_F(RouteTest, ApplyingAListDropsTheTypedPiece) {
    Enter("A", "ONE", "B");
    Set("RouteListFrom", "K");
    Set("RouteListVia", 0);
    Set("RouteListEnd", 2);  // round to K again
    Set("RouteListApply", 0);
    // This would append AB if the typed piece were still pending.
    Set("RouteSetCurrentRoute", -1);
    EXPECT_EQ(Routes(), "KK");
}

TEST_F(RouteTest, ClearingThePlanKeepsTheListsButNotTheChoices) {
    Set("RouteListFrom", "A");
    Set("RouteListVia", 0);
    Set("RouteListEnd", 0);
    Set("FlightPlanClear", 1);
    // The list still has three entries, but without a chosen start none can be picked, so the
    // choice stays at -1.
    Set("RouteListVia", 0);
    Set("RouteListApply", -1);
    EXPECT_EQ(Routes(), "");
    EXPECT_EQ(Number("RouteListVia"), -1);
    EXPECT_EQ(Number("RouteGetListViaNumber"), 3);

    ReloadAircraft();
    EXPECT_EQ(Number("RouteGetListViaNumber"), 0);
}

}  // namespace
