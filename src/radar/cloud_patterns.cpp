/*
 * Turns the bitmaps in the module's resources into maps of radar levels, once, and then serves
 * them by cloud type and coverage.
 */
#include "radar/cloud_patterns.h"

#include <algorithm>

#include "platform/bitmap.h"

namespace nimbrel {
namespace {

constexpr int32_t kCoverages = 8;

// The resource of coverage 1, by CloudType. The other coverages follow it.
constexpr int32_t kFirstResources[] = {4465, 4449, 4497, 4481};

// The mask drops the alpha byte, so only the exact red, green and blue count: 0xFF00FF00 is Green,
// but a slightly darker 0x00FE00 falls to Black.
RadarLevel LevelOf(Colour colour) {
    switch (colour & 0xFFFFFF) {
        case 0x00FF00: return RadarLevel::Green;
        case 0xFFFF00: return RadarLevel::Yellow;
        case 0xFF0000: return RadarLevel::Red;
        case 0xFF00FF: return RadarLevel::Magenta;
        default: return RadarLevel::Black;
    }
}

void BitmapToLevelMap(const Bitmap& bitmap, PatternLevelMap& map) {
    // A larger bitmap is cropped, and a smaller one leaves the rest of the map as it was created.
    for (int y = 0; y < std::min(bitmap.Height, kPatternSize); ++y) {
        for (int x = 0; x < std::min(bitmap.Width, kPatternSize); ++x) {
            map[y][x] = LevelOf(bitmap.At(x, y));
        }
    }
}

}  // namespace

const CloudPatterns& CloudPatterns::Instance() {
    static const CloudPatterns patterns;
    return patterns;
}

CloudPatterns::CloudPatterns() : maps_(std::size(kFirstResources) * kCoverages) {
    auto map = maps_.begin();
    for (const int32_t first : kFirstResources) {
        for (int32_t id = first; id < first + kCoverages; ++id, ++map) {
            if (const auto bitmap = LoadBitmapResource(id)) BitmapToLevelMap(*bitmap, *map);
        }
    }
}

const PatternLevelMap& CloudPatterns::Get(CloudType type, int32_t coverage) const {
    // The maps lie type by type, eight to each. Cumulus (1) with coverage 3 gives 1 * 8 + 3 - 1 =
    // 10, the map loaded from resource 4449 + 2 = 4451.
    return maps_[static_cast<size_t>(type) * kCoverages + std::clamp(coverage, 1, kCoverages) - 1];
}

}  // namespace nimbrel
