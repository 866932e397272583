/*
 * Drives the map element frame by frame and checks when it paints, when it queries the navigation
 * data again and what ends up on the screen. Paints moves the host's clock on and then runs a map
 * frame; Drawn reads the recording behind the map's screen. Refreshed forces a new query before it
 * paints, so tests use it, directly or through Icons, after changing a parameter. Tests of timing
 * call Paints instead, since a forced query would hide the cause of a paint.
 */
#include <cmath>
#include <filesystem>

#include "drawables/bitmap_cache.h"
#include "simhost/element.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/gauge_test.h"
#include "tests/support/recording_matchers.h"

using namespace testing;

namespace {

// Six pixels wide. Its four rows are red, black, nearly black and blue.
constexpr char kBeacon[] = PROJECT_ROOT "/tests/map/beacon.bmp";

// A map of 3 NM around Brenhaven, whose airport, VOR and NDB are in reach of the query. So are the
// waypoints FF06, and FD33 5.6 NM east: the query reaches 6 NM each way.
class DrawCycle : public GaugeTest {
protected:
    DrawCycle() {
        Map.Set("SizeW", 400);
        Map.Set("SizeH", 300);
        Map.Set("ZoomInMeters", 3);
        Map.Set("AircraftLatitude", 46.375);
        Map.Set("AircraftLongitude", -17.625);
    }

    // Whether the map painted in a frame that many ticks later.
    bool Paints(double ticks = 0) {
        // The host goes first, so that the map sees the new time. With 0 ticks no time passes, and
        // a paint must have another cause than the timer.
        Host.Frame(ticks);
        return Map.Frame();
    }

    const Recording& Drawn() { return *static_cast<Recording*>(Map.Screen().Context()); }

    // The request is picked up by the aircraft's periodic work, which needs the 18 ticks; by
    // default the map's own timer is due then too.
    const Recording& Refreshed() {
        Set("ForceUpdateMapPoints", 1);
        EXPECT_TRUE(Paints(18));
        return Drawn();
    }

    // Names the drawn bitmaps by comparing their pixels with the built-in icons. A bitmap loaded
    // from a file matches none of them and is left out, which the tests of loaded icons rely on.
    std::vector<Icon> Icons() {
        using enum Icon;
        const BitmapCache builtIn;
        std::vector<Icon> icons;
        for (const RecordedBitmap& drawn : Refreshed().All<RecordedBitmap>()) {
            for (const Icon icon : {Airport, Vor, VorDme, Ndb, Waypoint, SmallDot}) {
                if (builtIn.GetIcon(icon)->Pixels == drawn.Image->Pixels) icons.push_back(icon);
            }
        }
        return icons;
    }

    Element Map{*MainGauge, "navigraph", {400, 300}};
};

TEST_F(DrawCycle, PaintsOnItsTimerAndWhenTheBrightnessChanges) {
    // The default interval is 18 ticks: 17 are too few, and 1 more completes it. With DrawTick at
    // 5, the same holds for 4 and 1.
    EXPECT_FALSE(Paints(17));
    EXPECT_TRUE(Paints(1));
    Map.Set("DrawTick", 5);
    EXPECT_FALSE(Paints(4));
    EXPECT_TRUE(Paints(1));

    Map.Set("Brightness", 100);
    EXPECT_TRUE(Paints());
    EXPECT_FALSE(Paints());
}

TEST_F(DrawCycle, ShowsTheNearestPointsAsSoonAsTheDataIsLoaded) {
    ASSERT_TRUE(Paints(18));
    EXPECT_THAT(Labels(Drawn()), IsEmpty());

    // No ticks pass after the load, so this paint comes from the new data and not from the timer.
    LoadSampleRegion();
    ASSERT_TRUE(Paints());
    EXPECT_THAT(Labels(Drawn()), ElementsAre("XBRN", "BRN", "BRN", "FF06", "FD33"));
    EXPECT_THAT(Icons(), ElementsAre(Icon::Airport, Icon::VorDme, Icon::Ndb, Icon::Waypoint,
                                     Icon::Waypoint));

    Map.Set("AircraftLatitude", 45.06);
    Map.Set("AircraftLongitude", -19.63);
    EXPECT_THAT(Icons(), ElementsAre(Icon::Vor));
}

TEST_F(DrawCycle, QueriesAgainOnlyForAReason) {
    // Puts the timer out of reach, so that each paint below has to come from a query.
    Map.Set("DrawTick", 1e9);
    Map.Set("ZoomInMeters", 15);
    LoadSampleRegion();
    // True if the reason leads to one paint and is then used up.
    const auto queriesOnce = [&] { return Paints() && !Paints(); };
    EXPECT_TRUE(queriesOnce());

    // 0.25 degrees of latitude are 15 NM, just the zoom range, and both latitudes are exact in
    // binary. The small step in longitude below then takes the distance over the limit.
    Map.Set("AircraftLatitude", 46.625);
    EXPECT_FALSE(Paints()) << "moved by exactly the range";
    Map.Set("AircraftLongitude", -17.626);
    EXPECT_TRUE(queriesOnce());

    Map.Set("NearestNdbEnabled", 0);
    EXPECT_TRUE(queriesOnce());

    // The request is reset to 0 at once, but the query comes with the periodic work 18 ticks
    // later.
    Set("ForceUpdateMapPoints", 7);
    EXPECT_EQ(Number("ForceUpdateMapPoints"), 0);
    EXPECT_FALSE(Paints()) << "waits for the aircraft's periodic work";
    Host.Frame(18);
    EXPECT_TRUE(queriesOnce());

    // While queries are off, a Draw with a width of 401 instead of 400 paints nothing, yet the
    // change stays pending until they are on again.
    Set("MapPointQueriesEnabled", 0);
    EXPECT_FALSE(Map.Drawable().Draw(&Map, {401, 300}, Map.Screen().Context(), nullptr));
    EXPECT_FALSE(Paints());
    Set("MapPointQueriesEnabled", 1);
    EXPECT_TRUE(queriesOnce()) << "the size changed meanwhile";
}

TEST_F(DrawCycle, LayerLosesDetailBeyondItsRanges) {
    using enum Icon;
    LoadSampleRegion();
    // The zoom is 3: a limit of 3 is not yet exceeded, one of 2.9 is. So the airport stays, but as
    // a dot, the VOR loses its text, the NDB its icon, and the waypoints vanish.
    Map.Set("NearestAirportsRangeSkip", 3);
    Map.Set("NearestAirportsRangeSmallIcon", 2.9);
    Map.Set("NearestVorRangeSkipText", 2.9);
    Map.Set("NearestNdbRangeSkipIcon", 2.9);
    Map.Set("NearestWaypointsRangeSkip", 2.9);
    EXPECT_THAT(Icons(), ElementsAre(SmallDot, VorDme));
    EXPECT_THAT(Labels(Drawn()), ElementsAre("XBRN", "BRN"));

    Map.Set("NearestAirportLimit", 0);
    Map.Set("NearestVorEnabled", 0);
    EXPECT_THAT(Icons(), IsEmpty());

    // The NDB's label would still be drawn here, so the empty result is due to the height of 0.
    Map.Set("SizeH", 0);
    EXPECT_THAT(Labels(Refreshed()), IsEmpty());
}

// At zoom 16 the query reaches 32 NM each way: at 60° N that is 1.07° of longitude, and at 17° S
// 0.56°. The places are those of the search's tests.
TEST_F(DrawCycle, QueryReachesAsFarEastAndWestAsNorthAndSouth) {
    InstallNavData(PROJECT_ROOT "/examples/navdata");
    InstallNavData(PROJECT_ROOT "/tests/navdb/far_places");
    Load();
    Map.Set("ZoomInMeters", 16);
    Map.Set("AircraftLatitude", 60);
    Map.Set("AircraftLongitude", 10);
    EXPECT_THAT(Labels(Refreshed()), ElementsAre("XEST", "XNOR"));
    // In plain degrees the northern airport would be nearer: 30 NM north are 0.5 degrees, while 24
    // NM east at 60° N are 0.8.
    Map.Set("NearestAirportLimit", 1);
    EXPECT_THAT(Labels(Refreshed()), ElementsAre("XEST")) << "24 NM east, before 30 NM north";

    // The reach of 0.56 degrees runs past 180° to about -179.54, so ACRSA has a negative longitude
    // and must still appear on the right.
    Map.Set("AircraftLatitude", -17);
    Map.Set("AircraftLongitude", 179.9);
    const Recording& drawn = Refreshed();
    EXPECT_THAT(Labels(drawn), ElementsAre("DATEL", "ACRSA", "WESTA", "NORTA"));
    const auto left = [&](size_t label) { return drawn.All<RecordedText>().at(label).Layout.X; };
    EXPECT_GT(left(1), 150) << "ACRSA, 17 NM east across 180°";
    EXPECT_LT(left(2), -150) << "WESTA, 23 NM west";
}

TEST_F(DrawCycle, LoadedBitmapIsShownUntilTheQueryAfterItsLoss) {
    LoadSampleRegion();
    std::filesystem::copy_file(kBeacon, "beacon.bmp");
    Set("LoadBmpFromPath", "beacon.bmp");
    Map.Set("NearestAirportIcon", "beacon.bmp");
    const auto airport = [&] { return *Drawn().All<RecordedBitmap>().at(0).Image; };
    Refreshed();
    // A copy, because the recording changes with the next paint. Pure black becomes transparent,
    // while the nearly black row stays as it is.
    const Bitmap shown = airport();
    EXPECT_THAT((std::array{shown.At(5, 0), shown.At(5, 1), shown.At(5, 2), shown.At(5, 3)}),
                ElementsAre(0xFFFF0000, kTransparent, 0xFF010101, 0xFF0000FF));

    // Cuts the file short, so that loading it again fails. A paint on the timer still shows the
    // old bitmap; the query that Icons forces brings back the built-in icon.
    std::filesystem::resize_file("beacon.bmp", 60);
    Set("LoadBmpFromPath", "beacon.bmp");
    ASSERT_TRUE(Paints(18));
    EXPECT_EQ(airport().Pixels, shown.Pixels);
    EXPECT_EQ(Icons().at(0), Icon::Airport);
}

TEST_F(DrawCycle, NdbWithADmeTakesItsOwnIconUntilThatIsSetBackToNone) {
    InstallNavData(PROJECT_ROOT "/examples/navdata");
    // Must come after the install, whose folder it writes to, and before Load.
    WriteFile(
        std::filesystem::path(kNavDataFolder) / "navaids.txt",
        "DME,WITH,392,0,1,25,46.37,-17.62,0,LP,0\nNDB,WITHOUT,393,0,0,25,46.36,-17.66,0,LP,0\n");
    Load();
    Set("LoadBmpFromPath", kBeacon);
    Map.Set("NearestNdbDmeIcon", kBeacon);
    // The NDB with a DME now has the beacon, which Icons doesn't recognise, so one built-in NDB
    // icon is left.
    EXPECT_THAT(Icons(), Contains(Icon::Ndb).Times(1));
    Map.Set("NearestNdbDmeIcon", "");
    EXPECT_THAT(Icons(), Contains(Icon::Ndb).Times(2));
}

TEST_F(DrawCycle, ANewAircraftPutsTheParametersBack) {
    Map.Set("SmoothingMode", 4);
    EXPECT_EQ(Refreshed().Settings.Modes.Smoothing, 4);
    ReloadAircraft();
    Element next(*MainGauge, "navigraph", {400, 300});
    Host.Frame(18);
    ASSERT_TRUE(next.Frame());
    EXPECT_EQ(static_cast<Recording*>(next.Screen().Context())->Settings.Modes.Smoothing, 0);
}

TEST_F(DrawCycle, DrawThatDoesNotPaintAllocatesNothing) {
    LoadSampleRegion();
    // Too long for a string's internal buffer, so a copy of the font name made in the counted
    // frame would show up as an allocation.
    Map.Set("MapTextFont", std::string(100, 'x'));
    ASSERT_TRUE(Paints());
    EXPECT_EQ(CountAllocations([&] { Map.Frame(); }), 0);
    // Confirms that the counted frame didn't paint.
    EXPECT_EQ(Map.PaintCount(), 1);
}

TEST_F(DrawCycle, RecoversFromAPositionThatIsNoNumber) {
    Map.Set("AircraftLatitude", NAN);
    LoadSampleRegion();
    ASSERT_TRUE(Paints());
    EXPECT_THAT(Labels(Drawn()), IsEmpty());
    // NaN differs from everything, itself included, so a plain comparison with the last position
    // would ask for a query in each frame. A test for distance alone would fail the other way and
    // miss the return to a valid position below.
    EXPECT_FALSE(Paints());

    Map.Set("AircraftLatitude", 46.375);
    ASSERT_TRUE(Paints());
    EXPECT_THAT(Labels(Drawn()), Contains("XBRN"));
}

TEST_F(DrawCycle, PaintsNothingWithoutParametersOrADeviceContext) {
    // Makes a paint due, so that the refusals below don't come from the timer.
    Host.Frame(18);
    Map.Drawable().Update();
    EXPECT_FALSE(Map.Drawable().Draw(nullptr, {400, 300}, Map.Screen().Context(), nullptr));
    EXPECT_FALSE(Map.Drawable().Draw(&Map, {400, 300}, nullptr, nullptr));
}

TEST_F(DrawCycle, MapAndItsGaugeMayBeReleasedInEitherOrder) {
    // This temporary element goes at the end of the statement, before its gauge; Map stays in use
    // across the reload.
    Element(*MainGauge, "navigraph", {10, 10}).Frame();
    Refreshed();
    ReloadAircraft();
    Refreshed();
}

}  // namespace
