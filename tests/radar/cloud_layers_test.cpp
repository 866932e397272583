/*
 * Checks which cloud layer the parser picks from a weather text for a given band of heights. A
 * group such as 3CU045 means coverage 3, cumulus, base 4500 ft, the last part being hundreds of
 * feet. The first test varies the text at a fixed band, the second the number of groups, and the
 * third the altitude and tilt from which the band is made.
 */
#include "radar/cloud_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nimbrel {
namespace {

using enum CloudType;

// An empty optional, the expected result where no layer is found.
constexpr std::optional<CloudLayer> kNoLayer;

TEST(CloudLayers, ChoosesALayerFromTheText) {
    // The largest coverage does not decide between types: stratus 2 wins over cumulus 3, and
    // cumulonimbus over them all.
    const struct {
        const char* Text;
        std::optional<CloudLayer> Layer;
    } cases[] = {
        {"KXYZ &A0 3CU045", {{Cumulus, 3, 4500}}},
        {"& 5CB030 3CU045 2ST010 1CI020", {{Cumulonimbus, 5, 3000}}},
        {"& 2ST010 3CU045 1CI020", {{Stratus, 2, 1000}}},
        {"& 8CB051 1CI020", {{Cirrus, 1, 2000}}},
        {"& 3CU045  7CU010", {{Cumulus, 7, 1000}}},
        {"& 3CU045 7CU010", {{Cumulus, 7, 1000}}},
        {"& 0CU-20", {{Cumulus, 0, -2000}}},
        {"& 9ST 4", {{Stratus, 9, 400}}},
        {"& 3CU0451", {{Cumulus, 3, 4500}}},
        {"3CU045", kNoLayer},
        {"CU045 &", kNoLayer},
        // The first "&" may stand in a cloud group, which then counts, but not its second code.
        {"5CB030&CB000ANMN000N 8ST030&ST000FNMN000N", {{Cumulonimbus, 5, 3000}}},
        {"8ST030&ST000FNMN000N", {{Stratus, 8, 3000}}},
        {"3CU045 &", kNoLayer},
        // A code counts only in capitals, after the coverage at the start of a group.
        {"& xCU-20", kNoLayer},
        {"&CU", kNoLayer},
        {"& 3CU045 LAST TCU CBMAM 12/08", {{Cumulus, 3, 4500}}},
        {"& 3cu045", kNoLayer},
        // "CLR" only as a group of its own.
        {"CLR & 3CU045", kNoLayer},
        {"& 3CU045 CLR", kNoLayer},
        {"KCLR & 3CU045 R24L/CLRD62 CLRD clr", {{Cumulus, 3, 4500}}},
        // Trends and remarks tell no present sky.
        {"& 3CU045 TEMPO 5CB010", {{Cumulus, 3, 4500}}},
        {"& 3CU045 BECMG 5CB010", {{Cumulus, 3, 4500}}},
        {"& 3CU045 NOSIG 5CB010", {{Cumulus, 3, 4500}}},
        {"& 3CU045 RMK 5CB010 CLR", {{Cumulus, 3, 4500}}},
        {"& 3CU045 tempo TEMPORARY 5CB010", {{Cumulonimbus, 5, 1000}}},
        {"RMK & 3CU045", kNoLayer},
        {"& 3C", kNoLayer},
        {"", kNoLayer},
    };
    for (const auto& [text, layer] : cases) {
        // At 2000 ft without tilt the band reaches from -2000 to 5000 ft. So 8CB051, with its base
        // at 5100 ft, is passed over for a cirrus at 2000 ft, while 0CU-20 still lies on the lower
        // edge.
        EXPECT_EQ(ParseCloudLayers(text, ScannedBand(2000, 0)), layer) << text;
    }
}

TEST(CloudLayers, ReadsTenLayersInTheOrderOfTheirTypes) {
    std::string text = "& 5CB010";
    for (int i = 0; i < 9; ++i) {
        // A cirrus at 30000 ft is outside the band of 0 to 5000 ft, so only the cumulonimbus can
        // be the answer. It is read after the cirrus groups: nine leave it the tenth place, ten
        // leave it none.
        text += "  1CI300";
    }
    EXPECT_NE(ParseCloudLayers(text, {0, 5000}), kNoLayer);
    EXPECT_EQ(ParseCloudLayers(text + "  1CI300", {0, 5000}), kNoLayer);
}

TEST(CloudLayers, TheBandFollowsAltitudeAndTilt) {
    // Without tilt a base is seen from 4000 ft below the aircraft to 3000 ft above, edges
    // included: 10000 ft from altitudes 7000 to 14000. A cumulonimbus has no lower limit. At 6000
    // ft the band would end at 9000, so seeing 10000 there takes the upward tilt. A negative or
    // NaN altitude counts as 0, which just reaches 3000 ft.
    const struct {
        const char* Text;
        double Altitude;
        int32_t Tilt;
        bool Seen;
    } cases[] = {
        {"& 3CU100", 7000, 0, true},      {"& 3CU100", 6999, 0, false},
        {"& 3CU100", 14000, 0, true},     {"& 3CU100", 14001, 0, false},
        {"& 3CB100", 7000, 0, true},      {"& 3CB100", 6999, 0, false},
        {"& 3CB100", 14001, 0, true},     {"& 3CB100", 40000, 0, true},  // it towers through
        {"& 3CU100", 6000, 2, true},      {"& 3CU100", 15000, -2, true},
        {"& 3CU030", -900, 0, true},      {"& 3CU030", NAN, 0, true},
        {"& 3CU000", 0.5, -5, true},      {"& 3CU000", 0.5, -6, false},
        {"& 3CU030", INFINITY, 0, false}, {"& 3CU030", 0, INT32_MAX, false},
    };
    for (const auto& [text, altitude, tilt, seen] : cases) {
        EXPECT_EQ(ParseCloudLayers(text, ScannedBand(altitude, tilt)).has_value(), seen)
            << text << " at " << altitude << " ft, tilt " << tilt;
    }
}

}  // namespace
}  // namespace nimbrel
