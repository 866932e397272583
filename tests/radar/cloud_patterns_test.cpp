/*
 * Measures the cloud patterns against fixed figures: the share of each map that shows an echo, the
 * levels that occur in it, and the clamping of the coverage. Percent counts one level in a map,
 * and the main loop applies it to four cloud types at coverages 1 to 8. The bitmaps behind the
 * maps are loaded as well, to compare their black pixels with the black level.
 */
#include "radar/cloud_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bitmap.h"

namespace nimbrel {
namespace {

using enum CloudType;
using enum RadarLevel;

double Percent(CloudType type, int32_t coverage, RadarLevel level) {
    double count = 0;
    for (const auto& row : CloudPatterns::Instance().Get(type, coverage)) {
        count += static_cast<double>(std::ranges::count(row, level));
    }
    return 100 * count / (512 * 512);
}

TEST(CloudPatterns, HaveTheirEchoSharesAndLevels) {
    // One more than the highest coverage, so "coverage >= kNever" is false throughout the loop.
    constexpr int kNever = 9;
    const struct {
        CloudType Type;
        int32_t FirstResource;
        double Echo[8];
        int FirstCoverageWith[4];
    } groups[] = {
        {Cumulus, 4449, {2, 4, 12, 23, 29, 36, 46, 70}, {1, 2, 8, kNever}},
        {Cirrus, 4465, {2, 3, 5, 8, 11, 22, 45, 59}, {1, kNever, kNever, kNever}},
        {Cumulonimbus, 4481, {4, 8, 14, 20, 48, 54, 62, 90}, {kNever, 1, 2, 5}},
        {Stratus, 4497, {5, 9, 12, 16, 20, 27, 49, 81}, {1, kNever, kNever, kNever}},
    };
    for (const auto& group : groups) {
        for (int coverage = 1; coverage <= 8; ++coverage) {
            // The eight coverages of a type have consecutive ids: stratus at coverage 8 is 4497 +
            // 7 = 4504.
            const int32_t id = group.FirstResource + coverage - 1;
            SCOPED_TRACE(id);
            const double black = Percent(group.Type, coverage, Black);
            EXPECT_NEAR(100 - black, group.Echo[coverage - 1], 1);

            const int* first = group.FirstCoverageWith;
            // The order must be that of FirstCoverageWith, as the pointer moves on by one entry
            // for each level. EXPECT_EQ evaluates its arguments once, so the increment is not
            // repeated.
            for (const RadarLevel level : {Green, Yellow, Red, Magenta}) {
                EXPECT_EQ(Percent(group.Type, coverage, level) > 0, coverage >= *first++);
            }

            // A stray colour would have been read as black.
            const auto blackPixels = std::ranges::count(LoadBitmapResource(id)->Pixels, kBlack);
            // Exact comparison works here, since both sides apply the same arithmetic to whole
            // pixel counts.
            EXPECT_EQ(100 * static_cast<double>(blackPixels) / (512 * 512), black);
        }
    }

    // The levels add up to the echo shares in the table: 55 + 14 + 1 = 70 for cumulus and 24 + 41
    // + 25 = 90 for cumulonimbus.
    EXPECT_NEAR(Percent(Cumulus, 8, Green), 55, 1);
    EXPECT_NEAR(Percent(Cumulus, 8, Yellow), 14, 1);
    EXPECT_NEAR(Percent(Cumulus, 8, Red), 1, 1);
    EXPECT_NEAR(Percent(Cumulonimbus, 8, Yellow), 24, 1);
    EXPECT_NEAR(Percent(Cumulonimbus, 8, Red), 41, 1);
    EXPECT_NEAR(Percent(Cumulonimbus, 8, Magenta), 25, 1);

    const CloudPatterns& patterns = CloudPatterns::Instance();
    // Compares addresses: coverages 0 and 9 must give the very maps of 1 and 8.
    EXPECT_EQ(&patterns.Get(Stratus, 0), &patterns.Get(Stratus, 1));
    EXPECT_EQ(&patterns.Get(Stratus, 9), &patterns.Get(Stratus, 8));
}

}  // namespace
}  // namespace nimbrel
