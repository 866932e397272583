#include "radar/cloud_layers.h"

#include "platform/numbers.h"

namespace nimbrel {
namespace {

struct CloudCode {
    std::string_view Text;
    CloudType Type;
};

// In the order of reading, in which a later layer takes the place of an earlier one.
constexpr CloudCode kCloudCodes[] = {{"CI", CloudType::Cirrus},
                                     {"CU", CloudType::Cumulus},
                                     {"ST", CloudType::Stratus},
                                     {"CB", CloudType::Cumulonimbus}};

constexpr int kMaxLayers = 10;
constexpr size_t kMinCodeSpacing = 8;  // between two groups of one type
constexpr size_t kNone = std::string_view::npos;

CloudLayer ReadGroup(std::string_view text, size_t codeAt, CloudType type) {
    return {.Type = type,
            .Coverage = ParseInt(text.substr(codeAt - 1, 1)),
            .BaseFeet = ParseInt(text.substr(codeAt + 2, 3)) * 100.0};
}

// A cumulonimbus reaches from its base to far above the levels at which aircraft meet it, and the
// report gives no top: one that rises into the band is in it.
bool IsInBand(const CloudLayer& layer, HeightBand band) {
    const bool reaches = layer.Type == CloudType::Cumulonimbus || layer.BaseFeet >= band.LowFeet;
    return reaches && layer.BaseFeet <= band.HighFeet;
}

}  // namespace

HeightBand ScannedBand(double altitudeFeet, int32_t tilt) {
    const double altitude = altitudeFeet > 1 ? altitudeFeet : 0;
    return {altitude - 4000 + tilt * 500.0, altitude + 3000 + tilt * 500.0};
}

std::optional<CloudLayer> ParseCloudLayers(std::string_view observation, HeightBand band) {
    if (band.HighFeet <= 0 || observation.find("CLR") != kNone) return std::nullopt;

    const size_t groupsAt = observation.find('&');
    std::optional<CloudLayer> chosen;
    int layers = 0;
    for (const auto& [code, type] : kCloudCodes) {
        for (size_t at = observation.find(code, groupsAt); at != kNone && layers < kMaxLayers;
             at = observation.find(code, at + kMinCodeSpacing)) {
            const CloudLayer layer = ReadGroup(observation, at, type);
            if (IsInBand(layer, band)) chosen = layer;
            ++layers;
        }
    }
    return chosen;
}

}  // namespace nimbrel
