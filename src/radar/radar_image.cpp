#include "radar/radar_image.h"

#include <algorithm>
#include <cmath>

namespace nimbrel {
namespace {

constexpr int kHalf = kPictureSize / 2;

// Of levels with equally many votes, the first wins.
constexpr RadarLevel kLevelsByPreference[] = {
    RadarLevel::Green, RadarLevel::Magenta, RadarLevel::Yellow, RadarLevel::Red, RadarLevel::Black};

RadarLevel MajorityLevel(RadarLevel a, RadarLevel b, RadarLevel c, RadarLevel d) {
    RadarLevel best = a;
    int mostVotes = 0;
    for (const RadarLevel level : kLevelsByPreference) {
        const int votes = (a == level) + (b == level) + (c == level) + (d == level);
        if (votes <= mostVotes) continue;
        best = level;
        mostVotes = votes;
    }
    return best;
}

}  // namespace

void CopyPatternWindow(RadarImage& target, const PatternLevelMap& pattern, int x, int y) {
    for (int row = 0; row < kPictureSize; ++row) {
        std::copy_n(&pattern[y + row][x], kPictureSize, target[row].begin());
    }
}

// The source is sampled every half pixel, so that no hole opens between the turned pixels. Of the
// samples that fall on one pixel the last stands, which makes the order of the loops matter.
void RotatePicture(RadarImage& target, const RadarImage& source, double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    target = {};
    for (int i = 0; i < 2 * kPictureSize; ++i) {
        const double u = i * 0.5 - kHalf;
        for (int j = 0; j < 2 * kPictureSize; ++j) {
            const double v = j * 0.5 - kHalf;
            const double x = u * cosine - v * sine + kHalf;
            const double y = u * sine + v * cosine + kHalf;
            if (x >= 0 && x < kPictureSize && y >= 0 && y < kPictureSize) {
                target[static_cast<int>(y)][static_cast<int>(x)] = source[j / 2][i / 2];
            }
        }
    }
}

// Each source pixel becomes the top left one of four; the other three lie between it and its
// neighbours to the right and below. Where a neighbour is missing, the pixel stands in for it.
void ZoomTwofold(RadarImage& target, const RadarImage& source) {
    for (int row = 0; row < kHalf; ++row) {
        const RadarLevel* upper = &source[kHalf + row][kHalf / 2];
        const RadarLevel* lower = &source[kHalf + std::min(row + 1, kHalf - 1)][kHalf / 2];
        for (int column = 0; column < kHalf; ++column) {
            const int next = std::min(column + 1, kHalf - 1);
            const RadarLevel here = upper[column];
            const RadarLevel right = upper[next];
            const RadarLevel below = lower[column];
            const RadarLevel across = lower[next];
            const bool even = here == right && here == below && here == across;

            RadarLevel* top = &target[2 * row][2 * column];
            RadarLevel* bottom = &target[2 * row + 1][2 * column];
            top[0] = here;
            top[1] = even ? here : MajorityLevel(here, here, right, right);
            bottom[0] = even ? here : MajorityLevel(here, here, below, below);
            bottom[1] = even ? here : MajorityLevel(here, right, below, across);
        }
    }
}

}  // namespace nimbrel
