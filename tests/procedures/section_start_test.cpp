#include "tests/support/gauge_test.h"
#include "tests/support/procedure_sweep.h"

namespace {

struct Place {
    double Latitude = 0;
    double Longitude = 0;
};

// Two departures of the shapes that real data has. At NFNA the reference point lies 0.68 NM from
// the threshold of runway 28; DELTA climbs on the runway, turns back by way of NA near the
// reference point and goes on to ATOLL, on 180°. At KCLT it lies 1.12 NM from that of 36L; BEAVY5
// climbs, takes vectors and goes direct to UGANG, south of the field.
struct Departure {
    const char* Airport;
    const char* Runway;
    const char* Sid;
    Place Threshold;
    Place FarEnd;
    Place ReferencePoint;
    Place AbeamFirstLeg;  // 0.3 NM to the right of its middle
    Place FirstLegEnd;    // climbing from the airport's elevation, 500 ft a minute at 210 knots
};

constexpr Departure kDepartures[] = {
    {"NFNA",
     "28",
     "DELTA",
     {-18.047272, 178.571136},
     {-18.040919, 178.552118},
     {-18.044608, 178.559547},
     {-18.032854, 178.543813},
     {-18.027849, 178.513015}},
    {"KCLT",
     "36L",
     "BEAVY5",
     {35.196389, -80.951},
     {35.223716, -80.953104},
     {35.213889, -80.943056},
     {35.226457, -80.947193},
     {35.255898, -80.955583}},
};

class SidStartTest : public GaugeTest {
protected:
    SidStartTest() {
        InstallNavData(PROJECT_ROOT "/tests/procedures/runways");
        Load();
    }

    void Choose(const Departure& departure, bool onRunway = true) {
        Set("FlightPlanClear", 1);
        SetAirport(*MainGauge, "FlightPlanSetStartFromAirport", departure.Airport);
        if (onRunway) {
            Set("SidRunwayEnterChar", "x");
            for (int i = 0; i < Number("SidRunwayNumber"); ++i) {
                Set("SidRunwayIndex", i);
                if (Text("SidRunwayCurrentName") == departure.Runway) {
                    Set("FlightPlanSetSidRunwayFromSidRunwayIndex", i);
                }
            }
        }
        Set("SidSelectedCurrentName", departure.Sid);
    }

    void ExpectRowAt(int row, Place place) {
        Set("FlightPlanIndex", row);
        EXPECT_NEAR(Number("FlightPlanGetWaypoint1Latitude"), place.Latitude, 1e-4);
        EXPECT_NEAR(Number("FlightPlanGetWaypoint1Longitude"), place.Longitude, 1e-4);
    }

    void ExpectGpsPoint(int number, Place place) {
        ASSERT_GE(Host.Gps.Points.size(), number);
        EXPECT_NEAR(Host.Gps.Points[number - 1].Latitude, place.Latitude, 1e-5);
        EXPECT_NEAR(Host.Gps.Points[number - 1].Longitude, place.Longitude, 1e-5);
    }
};

TEST_F(SidStartTest, ASidChosenOnItsRunwayStartsAtItsThreshold) {
    for (const Departure& departure : kDepartures) {
        const struct {
            const char* Where;
            Place Aircraft;
            double Feet;
        } cases[] = {{"at the threshold", departure.Threshold, 0},
                     {"at the far end", departure.FarEnd, 0},
                     {"at the reference point", departure.ReferencePoint, 0},
                     {"abeam the first leg", departure.AbeamFirstLeg, 1500}};
        for (const auto& [where, place, feet] : cases) {
            SCOPED_TRACE(std::string(departure.Sid) + " " + where);
            Host.MoveAircraft(place.Latitude, place.Longitude, feet);
            Choose(departure);
            EXPECT_EQ(Number("FlightPlanActiveIndex"), Number("FlightPlanFirstSidIndex"));
            EXPECT_EQ(Host.Gps.ActiveLeg, 1);
            Set("FlightPlanSeekNearest", 1);
            EXPECT_EQ(Host.Gps.ActiveLeg, 1);

            // The climb runs along the runway from its threshold, and so does the GPS.
            ExpectGpsPoint(1, departure.Threshold);
            ExpectGpsPoint(2, departure.FirstLegEnd);
            ExpectRowAt(1, departure.FirstLegEnd);

            // The row still stands for the airport.
            EXPECT_EQ(Number("FlightPlanAirportFromIndex"), 0);
            Set("FlightPlanIndex", 0);
            EXPECT_EQ(Text("FlightPlanGetWaypoint1Identifier"), departure.Airport);
            ExpectRowAt(0, departure.ReferencePoint);
        }
    }
}

TEST_F(SidStartTest, ASidWithoutARunwayStartsAtTheAirport) {
    const Departure& nausori = kDepartures[0];
    Choose(nausori, false);
    ASSERT_EQ(Number("FlightPlanGetNumber"), 3);  // NFNA NA ATOLL
    ExpectGpsPoint(1, nausori.ReferencePoint);
    ExpectGpsPoint(3, {-17.444867, 180});
}

// The first leg runs from the threshold, where the aircraft stands at the field's elevation; the
// climb to the row's altitude is spread over that leg. A CA or VA leg is as long as a climb at 500
// ft a minute and 210 knots, so at 150 knots it needs 500 x 150 / 210 = 357 ft a minute.
TEST_F(SidStartTest, TheFirstClimbRunsFromTheThreshold) {
    const Departure straightOn{.Airport = "KCLT",  // at or above 2000 ft, 0.77 NM from the airport
                               .Runway = "18R",
                               .Sid = "CFAF1",
                               .Threshold = {35.223716, -80.953104}};
    const struct {
        const Departure& From;
        double Elevation;
        double FirstLegNm;  // great-circle, from the threshold to the first row
        double FeetPerMinute;
    } cases[] = {{kDepartures[0], 17, 3.5210, 357},
                 {kDepartures[1], 748, 3.5840, 357},
                 {straightOn, 748, 3.0092, 1040}};
    Set("AutoPilotEnabled", 1);
    Set("AutoPilotAltitudeEnabled", 1);
    Host.SetGroundSpeed(150);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.From.Sid);
        const Place threshold = test.From.Threshold;
        Host.MoveAircraft(threshold.Latitude, threshold.Longitude, test.Elevation);
        Choose(test.From);
        Set("FlightPlanIndex", 1);
        EXPECT_NEAR(Number("FlightPlanGetDistance"), test.FirstLegNm, 1e-3);

        Host.Variable(HostVariable::AutopilotVerticalSpeed) = 0;
        Host.Events.clear();
        Host.Frame(18);
        const auto rate =
            std::ranges::find(Host.Events, HostEvent::SetVerticalSpeed, &SentEvent::Event);
        ASSERT_NE(rate, Host.Events.end());
        EXPECT_NEAR(rate->Value, test.FeetPerMinute, 1);
    }
    // The plan's total counts from the threshold too.
    EXPECT_NEAR(Number("FlightPlanWholeDistance"), 3.0092, 1e-3);
}

// A preview is computed as the plan would be, and applying it keeps where it starts.
TEST_F(SidStartTest, APreviewStartsAtTheThresholdToo) {
    const Departure& nausori = kDepartures[0];
    Set("SidManualMode", 1);
    Choose(nausori);
    EXPECT_EQ(Number("FlightPlanGetNumber"), 1);
    Set("SidPreviewIndex", 0);
    EXPECT_NEAR(Number("SidPreviewCurrentLatitude"), nausori.FirstLegEnd.Latitude, 1e-4);
    EXPECT_NEAR(Number("SidPreviewCurrentLongitude"), nausori.FirstLegEnd.Longitude, 1e-4);

    Host.MoveAircraft(nausori.Threshold.Latitude, nausori.Threshold.Longitude, 0);
    Set("SidApplyChanges", 1);
    ExpectGpsPoint(1, nausori.Threshold);
    ExpectRowAt(1, nausori.FirstLegEnd);
    EXPECT_EQ(Number("FlightPlanActiveIndex"), 1);
}

// At XARR the STARs VECT1 and FMX1 close with a heading and a course from PLUME, where PLUME1 ends.
// The approach transition from PLUME goes on by a course to ALDER, on 360. These procedures replace
// those of the arrivals' region.
class ApproachAfterVectorsTest : public GaugeTest {
protected:
    ApproachAfterVectorsTest() {
        InstallNavData(PROJECT_ROOT "/tests/scenarios/arrivals");
        InstallNavData(PROJECT_ROOT "/tests/scenarios/arrivals_course");
        Load();
    }

    // The GPS plan with the STAR and the approach from PLUME, each applied when it is chosen.
    std::vector<HostPosition> Arrive(const std::string& star, bool manual) {
        Set("FlightPlanClear", 1);
        for (const char* mode : {"StarManualMode", "ApproachManualMode"}) {
            Set(mode, manual);
        }
        Host.MoveAircraft(33, -40.3, 12000);  // over QUILL
        SetAirport(*MainGauge, "FlightPlanSetEndFromAirport", "XARR");
        Set("StarSelectedCurrentName", star);
        if (manual) Set("StarApplyChanges", 1);
        Set("ApproachNamesByAirportEnterChar", "x");
        Set("ApproachSelectedNameFromApproachNamesByAirport", 0);
        Set("ApproachTransitionIndex", 0);
        EXPECT_EQ(Text("ApproachTransitionCurrentName"), "PLUME");
        Set("FlightPlanSetApproachFromApproachTransitionIndex", 0);
        if (manual) Set("ApproachApplyChanges", 1);
        return Host.Gps.Points;
    }
};

// Their closing legs give way to the approach, which is then flown as though they were not there.
TEST_F(ApproachAfterVectorsTest, TheCourseBeginsAtTheFixWhereTheStarGivesWay) {
    constexpr HostPosition kPlume{33.35, -40};
    constexpr HostPosition kAlder{33.55, -40};
    for (const bool manual : {false, true}) {
        const std::vector<HostPosition> withoutVectors = Arrive("PLUME1", manual);
        for (const char* star : {"PLUME1", "VECT1", "FMX1"}) {
            SCOPED_TRACE(testing::Message() << star << ", manual " << manual);
            const std::vector<HostPosition> plan = Arrive(star, manual);
            EXPECT_EQ(plan, withoutVectors);

            // The course begins at PLUME and goes on north to ALDER, with no loop south of PLUME:
            // 0.06 NM at the most.
            ASSERT_GE(plan.size(), 3);
            EXPECT_EQ(plan[1], kPlume);
            const auto alder = std::ranges::find(plan, kAlder);
            ASSERT_NE(alder, plan.end());
            const auto southmost =
                std::ranges::min_element(plan.begin() + 1, alder, {}, &HostPosition::Latitude);
            EXPECT_GT(southmost->Latitude, kPlume.Latitude - 0.001);
        }
    }
}

}  // namespace
