/*
 * Checks the named slots in which gauges keep texts, integers, points and runways. A gauge first
 * picks a slot by writing a current name; later writes and reads then go to that slot. Slots are
 * shared between gauges, but the current name belongs to one gauge. Points are filled from the
 * rows of a search or copied from another slot, which is why PointSlotsTest installs its own
 * navigation data and searches it before a test begins.
 */
#include <sstream>

#include "tests/support/gauge_test.h"

namespace {

using SlotsTest = GaugeTest;

TEST_F(SlotsTest, TextsAndIntegersNeedACurrentName) {
    Set("StringHelperCurrentString", "lost");
    Set("IntHelperCurrentInt", 7);
    // With no name chosen, the writes above are lost.
    EXPECT_EQ(Text("StringHelperCurrentString"), "Invalid Key");
    EXPECT_EQ(Number("IntHelperCurrentInt"), 0);

    Set("StringHelperCurrentName", "dest");
    Set("StringHelperCurrentString", "XBRN");
    Set("IntHelperCurrentName", "dest");
    // Loses its fraction and is kept as -1.
    Set("IntHelperCurrentInt", -1.7);
    Gauge other(Host);
    // Names differ by case, so this is a new and empty slot, not the "dest" filled above.
    other.Set("StringHelperCurrentName", "Dest");
    EXPECT_EQ(other.Number("StringHelperCurrentStringSize"), 0);
    // Copies from the slot that the first gauge filled into this gauge's current one.
    other.Set("StringHelperSetFromStringHelper", "dest");
    EXPECT_EQ(other.Text("StringHelperCurrentString"), "XBRN");
    EXPECT_EQ(Text("StringHelperCurrentName"), "dest");

    Set("IntHelperSetFromIntHelper", "dest");
    // An empty source name leaves the integer alone, while a name without a slot sets it to 0.
    Set("IntHelperSetFromIntHelper", "");
    EXPECT_EQ(Number("IntHelperCurrentInt"), -1);
    Set("IntHelperSetFromIntHelper", "absent");
    EXPECT_EQ(Number("IntHelperCurrentInt"), 0);
}

// The matches for ABC are an airport, an NDB, a VOR and a waypoint, in that order.
class PointSlotsTest : public GaugeTest {
protected:
    PointSlotsTest() {
        const std::filesystem::path folder = kNavDataFolder;
        // The three files written next replace those of the example data, and have to be in place
        // before Load reads them.
        InstallNavData(PROJECT_ROOT "/examples/navdata");
        WriteFile(folder / "airports.txt",
                  "A,ABC,FIELD,1.5,2.5,30,4000,5000,6000\n"
                  "R,08L,82,11800,197,1,109.5,83,45.25,-21.5,118,3.2,50,2,3\n");
        WriteFile(folder / "navaids.txt",
                  "ABC,BEACON,333.5,0,-1,25,3.5,4.5,50,??,1\n"
                  "ABC,STATION,115.1,1,1,130,5.5,6.5,70,ED,0\n");
        WriteFile(folder / "waypoints.txt", "ABC,7.5,8.5,LF\n");
        Load();
        // The search leaves four matches, which the tests address as rows 0 to 3.
        Set("IcaoSearchEnterChar", "ABC");
        Set("CommonPointHelperCurrentName", "any");
    }

    bool Exists(const std::string& property) {
        int32_t id = 0;
        // Asks the panel itself, so Fields can skip a property that a family lacks, such as the
        // frequency of an airport.
        return Host.Panel("vellmora")->ConvertStringToProperty(property.c_str(), &id);
    }

    // Those of the fields that the family has, and that are not 0 or empty.
    std::string Fields(const std::string& family) {
        // Values come in the order of the list below, with a space after each. A beacon without
        // DME has a 0 there, which is left out, so its range follows its frequency directly.
        std::ostringstream text;
        for (const char* field :
             {"Id", "Type", "Identifier", "Latitude", "Longitude", "Name", "Elevation",
              "TransitionAltitude", "TransitionLevel", "LongestRunway", "Frequency", "HasDme",
              "Range", "CountryCode", "CountryCodeTranslated", "ExcludeFromAutoTune"}) {
            const std::string property = family + "HelperGetCurrent" + field;
            if (!Exists(property)) continue;
            if (MainGauge->IsText(property)) {
                if (!Text(property).empty()) text << Text(property) << ' ';
            } else if (Number(property) != 0) {
                text << Number(property) << ' ';
            }
        }
        return text.str();
    }
};

TEST_F(PointSlotsTest, EveryFamilyKeepsItsOwnKindOfPoint) {
    const std::pair<std::string, const char*> families[] = {
        {"Airport", "1 A ABC 1.5 2.5 FIELD 30 4000 5000 6000 "},
        {"Ndb", "1 N ABC 3.5 4.5 BEACON 50 333.5 25 ?? 1 "},
        {"Vor", "1 V ABC 5.5 6.5 STATION 70 115.1 1 130 ED GERMANY "},
        {"Waypoint", "1 W ABC 7.5 8.5 LF FRANCE "}};
    // The families stand in the order of the matches, so the row goes up with them.
    int row = 0;
    for (const auto& [family, fields] : families) {
        SCOPED_TRACE(family);
        Set(family + "HelperCurrentName", "filled");
        // Offers the slot all four matches. It takes the one of its own kind and keeps it when the
        // others are offered; the airport, for example, comes first and outlasts three more.
        for (int any = 0; any < 4; ++any) {
            Set(family + "HelperSetFromIcaoSearch", any);
        }
        EXPECT_EQ(Fields(family), fields);

        Set("CommonPointHelperSetFromIcaoSearch", row++);
        EXPECT_EQ(Fields("CommonPoint"), fields);
        // A slot that does not exist empties the common point, so the copy from "filled" after it
        // is seen to do its work.
        Set("CommonPointHelperSetFrom" + family, "absent");
        EXPECT_EQ(Fields("CommonPoint"), "");
        Set("CommonPointHelperSetFrom" + family, "filled");
        EXPECT_EQ(Fields("CommonPoint"), fields);

        Set(family + "HelperCurrentName", "copy");
        Set(family + "HelperSetFrom" + family + "Helper", "filled");
        // Clears the slot named here, not the current one. "copy" keeps its point, so it holds
        // values of its own and no link to its source.
        Set(family + "HelperClear", "filled");
        EXPECT_EQ(Fields(family), fields);
        // Not taken as row 3, as the waypoint family shows: that row would leave its point in
        // place. Instead the slot is emptied.
        Set(family + "HelperSetFromIcaoSearch", 3.5);
        EXPECT_EQ(Fields(family), "");
        Set(family + "HelperCurrentName", "filled");
        EXPECT_EQ(Fields(family), "");
    }
}

// The expected values are those of the R line in airports.txt, in the same order, from the heading
// on.
TEST_F(PointSlotsTest, ARunwaySlotShowsEveryField) {
    Set("SearchRunwayFromAirportIcao", "ABC");
    Set("RunwayHelperName", "landing");
    Set("RunwayHelperSetFromRunwaySearch", 0);
    const std::pair<std::string, double> fields[] = {{"Heading", 82},
                                                     {"Length", 11800},
                                                     {"Width", 197},
                                                     {"IlsAvailable", 1},
                                                     {"IlsFrequency", 109.5},
                                                     {"IlsHeading", 83},
                                                     {"ThresholdLatitude", 45.25},
                                                     {"ThresholdLongitude", -21.5},
                                                     {"ElevationAtThreshold", 118},
                                                     {"GlideSlopeAngle", 3.2},
                                                     {"ThresholdOverflyingHeight", 50},
                                                     {"SurfaceType", 2},
                                                     {"RunwayStatus", 3}};
    for (const auto& [field, value] : fields) {
        EXPECT_EQ(Number("RunwayHelperCurrent" + field), value) << field;
    }
}

TEST_F(PointSlotsTest, ATextStaysValidWhileOtherSlotsAreRead) {
    // Keeps the bare pointer that the gauge hands out, so the checks at the end see what its
    // memory holds after the later reads.
    const auto read = [&](const std::string& property) {
        const char* text = nullptr;
        MainGauge->Callback().GetPropertyText(MainGauge->Id(property), &text);
        return text;
    };
    std::vector<const char*> texts;
    std::vector<const char*> names;
    for (int slot = 0; slot < 3; ++slot) {
        Set("StringHelperCurrentName", std::to_string(slot));
        // Lengths of 1, 51 and 101. One buffer shared by the slots would be overwritten or moved
        // by the longer texts.
        Set("StringHelperCurrentString", std::string(1 + 50 * slot, 'x'));
        texts.push_back(read("StringHelperCurrentString"));
        Set("CommonPointHelperCurrentName", std::to_string(slot));
        Set("CommonPointHelperSetFromIcaoSearch", slot);
        names.push_back(read("CommonPointHelperGetCurrentName"));
    }
    EXPECT_EQ(texts[0], std::string("x"));
    EXPECT_EQ(texts[1], std::string(51, 'x'));
    EXPECT_STREQ(names[0], "FIELD");
    EXPECT_STREQ(names[1], "BEACON");
}

TEST_F(PointSlotsTest, AClearedCommonPointIsNotCopiedButAMissingOneClears) {
    Set("CommonPointHelperCurrentName", "never filled");
    // There are only four matches, so row 9 puts no point into this slot.
    Set("CommonPointHelperSetFromIcaoSearch", 9);
    Set("CommonPointHelperCurrentName", "source");
    Set("CommonPointHelperSetFromIcaoSearch", 2);
    Set("CommonPointHelperCurrentName", "target");
    Set("CommonPointHelperSetFromCommonPoint", "source");
    Set("CommonPointHelperClear", "source");

    // A cleared slot, the target itself and an empty name all leave the target as it was.
    for (const char* source : {"source", "target", ""}) {
        Set("CommonPointHelperSetFromCommonPoint", source);
        EXPECT_EQ(Text("CommonPointHelperGetCurrentName"), "STATION") << source;
    }
    Set("CommonPointHelperSetFromCommonPoint", "never filled");
    EXPECT_EQ(Fields("CommonPoint"), "");
}

}  // namespace
