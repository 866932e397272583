/*
 * Checks two helpers of a gauge that take their input from properties and give the result through
 * others: country names by code, and the projection of a position to pixels.
 */
#include "tests/support/gauge_test.h"

namespace {

using PagePropertiesTest = GaugeTest;

TEST_F(PagePropertiesTest, TranslatesCountryCodesForEachGauge) {
    const auto translate = [&](const std::string& code) {
        Set("CountryCodeToTranslate", code);
        return Text("CountryCodeTranslated");
    };
    // Codes are matched in capitals, and an unknown code gives an empty text, unlike an empty
    // code.
    EXPECT_EQ(translate("ed"), "");
    EXPECT_EQ(translate("ZZ"), "");
    EXPECT_EQ(translate(""), "UNKNOWN");
    EXPECT_EQ(translate("K5"), "GR LKS USA");
    EXPECT_EQ(translate("ZY"), "CHINA");
    EXPECT_EQ(Gauge(Host).Text("CountryCodeTranslated"), "");
}

TEST_F(PagePropertiesTest, ProjectsOnWritingAndOnReading) {
    Set("LatLonToPixelLatitude", 0.01);
    Set("LatLonToPixelScaleX", 200);
    Set("LatLonToPixelScaleY", 200);
    Set("LatLonToPixelExec", 1);
    EXPECT_EQ(Number("LatLonToPixelY"), INT32_MIN) << "no zoom";

    Set("LatLonToPixelZoomInMeters", 18.52);
    Set("LatLonToPixelReferenceLongitude", -0.01);
    // Reading projects again, with the zoom and reference set since the write.
    EXPECT_EQ(Number("LatLonToPixelExec"), 0);
    EXPECT_EQ(Number("LatLonToPixelX"), 1113);
    EXPECT_EQ(Number("LatLonToPixelY"), -1111);
}

}  // namespace
