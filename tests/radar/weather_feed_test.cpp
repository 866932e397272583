/*
 * Checks how weather reports become the radar's cloud picture, by feeding messages to
 * WeatherRadarState and comparing its image. Messages arrive through a SimConnect server, which
 * StartSimulation sets going and Report drives, or straight through DispatchProc. Either way
 * aircraft data has to come before an observation, since the altitude places the band in which
 * clouds show. Zoom and tilt come from the radar's parameters, with a Redraw after they are set.
 * The global operator new is replaced to count allocations.
 */
#include <cstdlib>
#include <new>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

#include "radar/weather_radar_state.h"
#include "simhost/simconnect_messages.h"
#include "simhost/simconnect_server.h"
#include "tests/radar/per_pixel_picture.h"
#include "tests/radar/radar_test.h"

namespace {

// Only goes up, so a test compares two readings of it.
size_t allocations = 0;

}  // namespace

// Replaces the operator for the whole test program, so code linked into it is counted along with
// the tests.
void* operator new(size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

// Blocks come from malloc above, so both forms of delete have to give them to free.
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    std::free(block);
}

namespace nimbrel {
namespace {

// In the order in which TalksToSimConnect sees the values asked for: altitude, latitude,
// longitude, ground altitude, heading, ground speed. At 2,000 ft without tilt the band runs from
// -2,000 to 5,000 ft.
constexpr double kAircraftValues[] = {2000, 47, -122, 0, 0, 0};

// The band reaches from 4,000 ft below to 3,000 ft above the aircraft, and each step of tilt lifts
// it by 500 ft. A base is pinned by two heights a foot apart at which an end of the band passes it.
struct Sight {
    double AltitudeFeet;
    int32_t Tilt;
    // Empty where the picture has to be blank.
    std::optional<std::pair<CloudType, int32_t>> Layer;  // its type and coverage
};

// Three oktas of cumulus based at 4,500 ft.
constexpr Sight kCumulusAt4500Feet[] = {
    {1500, 0, {{CloudType::Cumulus, 3}}},
    {1499, 0, std::nullopt},
    {8500, 0, {{CloudType::Cumulus, 3}}},
    {8501, 0, std::nullopt},
};

class WeatherFeedTest : public RadarTest {
protected:
    static void Dispatch(std::string_view message) {
        // The copy is exactly as long as the message, so a read past its end leaves the block,
        // where a memory checker can notice it.
        const std::vector<char> block(message.begin(), message.end());
        WeatherRadarState::DispatchProc(block.data(), static_cast<uint32_t>(block.size()), nullptr);
    }

    void Report(const char* metar, double headingDegrees = 0, double altitudeFeet = 2000) {
        // The observation has to be in place first, because the aircraft data makes the radar ask
        // for it.
        Server.SetObservation(metar);
        Server.SendAircraftData({47.5, -122.25, altitudeFeet, headingDegrees, 120});
    }

    static const RadarImage& Display() { return WeatherRadarState::Instance().DisplayImage(); }
    static bool IsBlank() { return Display() == RadarImage{}; }

    static bool Shows(CloudType type, int32_t coverage, double heading, int zoom) {
        const PatternLevelMap& pattern = CloudPatterns::Instance().Get(type, coverage);
        // Compares the whole image. The heading is in radians here, while Report takes degrees.
        return Display() == PerPixelPicture().Build(pattern, heading, zoom);
    }

    // What the radar shows of one report at each height and tilt.
    void ExpectSights(const char* metar, std::span<const Sight> sights) {
        Server.StartSimulation();
        for (const auto& [altitude, tilt, layer] : sights) {
            Radar->Set("Tilt", tilt);
            // Comes before the report, so that the new tilt is already taken up when the
            // observation is turned into a picture.
            Redraw();
            Report(metar, 0, altitude);
            EXPECT_TRUE(layer ? Shows(layer->first, layer->second, 0, 1) : IsBlank())
                << metar << " at " << altitude << " ft, tilt " << tilt;
        }
    }

    // The base class has started the module by the time this is initialised. The server is looked
    // up by the folder of the running test program, which Linux gives through /proc/self/exe.
    ISimConnectServer& Server =
        FindSimConnectServer(std::filesystem::read_symlink("/proc/self/exe").parent_path());
};

TEST_F(WeatherFeedTest, TalksToSimConnect) {
    Server.StartSimulation();
    Report("& 3CU045", 90);
    EXPECT_TRUE(Shows(CloudType::Cumulus, 3, std::numbers::pi / 2, 1));
    Report("CLR");
    EXPECT_TRUE(IsBlank());
    // Has to come before the log is compared, as it adds the closing entry. The two requests for
    // weather in the log belong to the two reports.
    Host.StopModules();

    EXPECT_EQ(Server.CallLog(),
              "Open|Weather Radar Gauge|0|0|0|0\n"
              "CallDispatch|0\n"
              "SubscribeToSystemEvent|0|SimStart\n"
              "AddToDataDefinition|0|Indicated Altitude|feet|4|0|-1\n"
              "AddToDataDefinition|0|Plane Latitude|degrees|4|0|-1\n"
              "AddToDataDefinition|0|Plane Longitude|degrees|4|0|-1\n"
              "AddToDataDefinition|0|GROUND ALTITUDE|feet|4|0|-1\n"
              "AddToDataDefinition|0|HEADING INDICATOR|radians|4|0|-1\n"
              "AddToDataDefinition|0|GROUND VELOCITY|Knots|4|0|-1\n"
              "RequestDataOnSimObject|0|0|0|4|0|0|1|0\n"
              "WeatherRequestObservationAtNearestStation|1|47.5|-122.25\n"
              "WeatherRequestObservationAtNearestStation|1|47.5|-122.25\n"
              "Close\n");
}

// At 10,000 ft the band is 6,000 to 13,000 ft; the storm based at 1,800 ft lies below it and still
// wins over the stratus inside it. At 300 ft and tilt -3 the upper end is 300 + 3,000 - 1,500 =
// 1,800 ft, just enough.
TEST_F(WeatherFeedTest, ShowsAThunderstormThatRisesFromBelowTheBand) {
    constexpr Sight kSights[] = {
        {10000, 0, {{CloudType::Cumulonimbus, 6}}},  // not the stratus at 8,000 ft
        {21000, 0, {{CloudType::Cumulonimbus, 6}}},
        {300, -3, {{CloudType::Cumulonimbus, 6}}},  // the band ends at 1,800 ft
        {299, -3, std::nullopt},
    };
    ExpectSights(
        "KXYZ 121755Z 27010KT&D980NG 9999 6CB018&CB000ANMN000N 8ST080&ST000FNMN000N "
        "24/18 Q1009",
        kSights);
}

// The sight from 1,499 ft matters most: its band ends at 4,499 ft, below the cumulus, but holds
// 1,200 ft, so FEW012TCU would show if it were read as a layer.
TEST_F(WeatherFeedTest, TakesClearOnlyFromAGroupOfItsOwn) {
    // Neither the station, the runway's state nor "TCU" is a group of clouds.
    ExpectSights(
        "KCLR 121755Z 27010KT&D980NG 9999 R24L/CLRD62 3CU045&CU000FNMN000N FEW012TCU "
        "12/08 Q1012",
        kCumulusAt4500Feet);
}

// At 1,499 ft the storm of the trend, based at 1,000 ft, would fill the blank picture if it were
// read.
TEST_F(WeatherFeedTest, ReadsNoTrendOrRemarkAsThePresentSky) {
    ExpectSights(
        "KXYZ 121755Z 27010KT&D980NG 9999 3CU045&CU000FNMN000N 12/08 Q1012 TEMPO 4000 "
        "TSRA 5CB010&CB000ANMN000N RMK CB DSNT NW",
        kCumulusAt4500Feet);
}

TEST_F(WeatherFeedTest, OnlyCountsWhatItDidNotAskFor) {
    // A copy, to compare with the log after the five messages that must cause no call.
    const std::string calls(Server.CallLog());
    Dispatch(EventMessage(5));
    Dispatch(ObjectDataMessage(3, kAircraftValues));
    // One value short of the six.
    Dispatch(ObjectDataMessage(0, std::span(kAircraftValues).first(5)));
    Dispatch(BareMessage(SimConnectReceiveId{1}));
    Dispatch(ObservationMessage(1, "& 8CB020"));  // there are no aircraft data yet
    EXPECT_EQ(Server.CallLog(), calls);

    Dispatch(ObjectDataMessage(0, kAircraftValues));
    Dispatch(ObservationMessage(2, "& 8CB020"));
    EXPECT_TRUE(IsBlank());
    // Seven of the eight are sent by this test, and the ignored ones count too.
    EXPECT_EQ(WeatherRadarState::Instance().DispatchCount(), 8);
}

TEST_F(WeatherFeedTest, ReadsAnObservationWithinItsBounds) {
    Dispatch(ObjectDataMessage(0, kAircraftValues));
    const std::string whole = ObservationMessage(1, "& 8CB020");
    for (size_t size = 0; size <= whole.size(); ++size) {
        Dispatch(whole.substr(0, size));
        // Five characters, "& 8CB", are enough for a layer, even before its height has come.
        EXPECT_EQ(IsBlank(), size < sizeof(SimConnectObservation) + 5) << size;
    }

    // The length is given because the literal holds a null character, at which the report ends.
    Dispatch(ObservationMessage(1, std::string("& \0 8CB020", 10)));
    EXPECT_TRUE(IsBlank());
    // Text is read up to 1,999 characters: 1,994 and "& 8CB". Had the height been read, 90,000 ft
    // would be far above the band. One more space leaves only "8C", which is no cloud.
    Dispatch(ObservationMessage(1, std::string(1994, ' ') + "& 8CB900"));  // cut after the code
    EXPECT_FALSE(IsBlank());
    Dispatch(ObservationMessage(1, std::string(1995, ' ') + "& 8CB020"));
    EXPECT_TRUE(IsBlank());
}

TEST_F(WeatherFeedTest, AllocatesNothingForAnObservation) {
    Radar->Set("Zoom", 16);
    Redraw();
    Dispatch(ObjectDataMessage(0, kAircraftValues));
    for (const char* metar : {"CLR", "KXYZ 121755Z 27010KT &A12 2CI200 3CU045 8CB020"}) {
        const std::string message = ObservationMessage(1, metar);
        const size_t before = allocations;
        ASSERT_GT(before, 0);
        // Called directly, because Dispatch allocates its copy. The check that the counter is
        // above 0 shows that the replaced operator is in use.
        WeatherRadarState::DispatchProc(message.data(), static_cast<uint32_t>(message.size()),
                                        nullptr);
        EXPECT_EQ(allocations, before);
    }
    EXPECT_FALSE(IsBlank());
}

TEST_F(WeatherFeedTest, TakesZoomAndTiltFromTheNewRegistryAfterARestart) {
    Host.StopModules();
    Start();
    Radar->Set("Zoom", 4);
    // Lifts the band by 4,000 ft, so it ends at 2,000 + 3,000 + 4,000 = 9,000 ft, right at the
    // base of the stratus. With the tilt lost the picture would be blank.
    Radar->Set("Tilt", 8);
    Redraw();
    Server.StartSimulation();
    Report("& 6ST090");
    EXPECT_TRUE(Shows(CloudType::Stratus, 6, 0, 4));
}

TEST_F(WeatherFeedTest, ShowsNoWeatherFromTheQuitMessageToTheNextStart) {
    Server.StartSimulation();
    Report("& 8CB020");
    Redraw();
    Server.Quit();
    EXPECT_THAT(Redraw().All<RecordedLine>(), testing::SizeIs(8));  // one black run to a beam

    Dispatch(ObjectDataMessage(0, kAircraftValues));
    Dispatch(ObservationMessage(1, "& 8CB020"));
    EXPECT_TRUE(IsBlank());
    // A count of 1 has no room for both messages sent after the quit.
    EXPECT_EQ(WeatherRadarState::Instance().DispatchCount(), 1);

    Host.StopModules();
    Start();
    Server.StartSimulation();
    Report("& 8CB020");
    EXPECT_FALSE(IsBlank());
}

}  // namespace
}  // namespace nimbrel
