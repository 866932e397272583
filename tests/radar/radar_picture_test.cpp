/*
 * Compares the module's radar picture with the plain per-pixel one, and checks direction, cleared
 * corners, unknown zooms and scrolling. Build feeds the pattern, motion, zoom and time to one
 * RadarPicture, which carries state from call to call. The order and the rising times within the
 * scrolling test therefore matter.
 */
#include "radar/radar_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <random>
#include <span>

#include "tests/radar/per_pixel_picture.h"

namespace nimbrel {
namespace {

using enum RadarLevel;
using std::numbers::pi;

class RadarPictureTest : public testing::Test {
protected:
    // Speckle brings every tie of the vote, and shows any pixel that is out of place.
    void Speckle() {
        constexpr RadarLevel kLevels[] = {Black, Green, Yellow, Red, Magenta};
        // The fixed seed gives the same pattern on each run. The engine's output is set by the
        // standard, whereas that of the library's distributions is not.
        std::mt19937 random(1);
        for (auto& row : Pattern) {
            for (RadarLevel& level : row) {
                level = kLevels[random() % 5];
            }
        }
    }

    // Returns a reference to the display image, so a caller that wants to compare with it after a
    // later Build must copy it.
    const RadarImage& Build(AircraftMotion motion, int32_t zoom = 1, int64_t now = 0) {
        Picture.BuildPicture(Pattern, motion, zoom, now);
        return Picture.DisplayImage();
    }

    PatternLevelMap Pattern{};
    RadarPicture Picture;
    PerPixelPicture Plain;
};

TEST_F(RadarPictureTest, EqualsThePerPixelMethod) {
    Speckle();
    for (const int32_t zoom : {1, 2, 4, 8, 16}) {
        for (const double heading : {0.0, 0.3, pi / 4, pi / 2, pi, 4.1, -0.9, 1e300}) {
            // The time stays 0 for all these pictures, so the speed of 250 moves nothing and both
            // methods start from the middle window.
            EXPECT_TRUE(Build({heading, 250}, zoom) == Plain.Build(Pattern, heading, zoom))
                << "zoom " << zoom << ", heading " << heading;
        }
    }
}

TEST_F(RadarPictureTest, IsHeadingUp) {
    for (int row = 254; row <= 258; ++row) {
        std::fill_n(&Pattern[row][354], 5, Red);  // 100 pixels east of the middle
    }
    EXPECT_EQ(Build({0})[192][292], Red);
    // Heading east, what lies east is ahead and moves from column 292 to row 92, 100 pixels above
    // the middle. The patch is five pixels wide so that rounding cannot miss it.
    EXPECT_EQ(Build({pi / 2})[92][192], Red);
    EXPECT_EQ(Build({pi / 2})[292][192], Black);
}

TEST_F(RadarPictureTest, LeavesNothingOfEarlierPicturesInTheCorners) {
    for (auto& row : Pattern) {
        row.fill(Red);
    }
    Build({0}, 2);
    const RadarImage& turned = Build({pi / 4});
    EXPECT_EQ(turned[192][192], Red);
    // A square turned by 45 degrees reaches about 271 pixels from the middle, counted as rows plus
    // columns. This corner is 182 + 182 = 364 away, so nothing of the new picture covers it.
    EXPECT_EQ(turned[10][10], Black);
    EXPECT_EQ(turned[370][370], Black);
}

TEST_F(RadarPictureTest, KeepsThePictureAtAnUnknownZoom) {
    Speckle();
    // A copy, not a reference, or the picture would be compared with itself.
    const RadarImage before = Build({0});
    for (const int32_t zoom : {0, 3, 32, -2, INT32_MIN}) {
        EXPECT_TRUE(Build({1}, zoom) == before) << zoom;
    }
}

TEST_F(RadarPictureTest, ScrollsOnlyWhileTheWindowFitsThePattern) {
    Speckle();
    const RadarImage& middle = Plain.Build(Pattern, 0, 1);
    EXPECT_TRUE(Build({0, 450}, 1, 1000) == middle);

    // 250 knots backwards for 1,000 seconds are 166.2 pixels, and 100 more seconds 16.62.
    const auto patternRow = [&](int y) { return std::span(Pattern[y]).subspan(64, 384); };
    // A window of 384 rows fits the 512 of the pattern while its first row is between 0 and 128,
    // with 64 the middle. Flying backwards moves it to higher rows, here from 38 to 54.
    EXPECT_TRUE(std::ranges::equal(Build({0, -250}, 1, 2000)[0], patternRow(38)));
    EXPECT_TRUE(std::ranges::equal(Build({0, -250}, 1, 2100)[0], patternRow(54)));

    // Speeds that give no usable position show the middle window, and a NaN heading gives a black
    // picture. The last line shows that neither spoils the pictures after it.
    EXPECT_TRUE(Build({0, NAN}, 1, 2101) == middle);
    EXPECT_TRUE(Build({0, 1e300}, 1, 2102) == middle);
    EXPECT_TRUE(Build({NAN, 250}, 16, 2103) == RadarImage{});
    EXPECT_TRUE(Build({0, 250}, 1, 2104) == middle);
}

}  // namespace
}  // namespace nimbrel
