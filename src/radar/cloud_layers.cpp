#include "radar/cloud_layers.h"

#include <algorithm>
#include <iterator>

#include "platform/fields.h"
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

// What follows a trend or the remarks is no longer the present sky.
constexpr std::string_view kEndsOfPresentSky[] = {"TEMPO", "BECMG", "NOSIG", "RMK"};

constexpr int kMaxLayers = 10;
constexpr size_t kNone = std::string_view::npos;
constexpr char kBlank = ' ';  // between groups, such as "8ST080&ST000FNMN000N" and "RMK"

// The groups that tell the present sky: the simulator's extended ones, from the group that holds
// the first "&" up to the first trend or remark. None when the sky is clear.
std::string_view SkyGroups(std::string_view observation) {
    Fields groups(observation, kBlank);
    const char* begin = nullptr;
    const char* end = nullptr;
    for (std::string_view group = groups.Text(); !group.empty(); group = groups.Text()) {
        if (group == "CLR") return {};
        if (std::ranges::find(kEndsOfPresentSky, group) != std::end(kEndsOfPresentSky)) break;
        if (!begin && group.find('&') != kNone) begin = group.data();
        end = group.data() + group.size();
    }
    return begin ? std::string_view(begin, end) : std::string_view();
}

// As "6CB018": the coverage, the code and the base in hundreds of feet.
bool IsGroupOf(std::string_view group, std::string_view code) {
    return group.size() > code.size() && group[0] >= '0' && group[0] <= '9' &&
           group.substr(1).starts_with(code);
}

// From the start of a group on. The base may run on into the next group, as in "9ST 4".
CloudLayer ReadGroup(std::string_view text, CloudType type) {
    return {
        .Type = type, .Coverage = text[0] - '0', .BaseFeet = ParseInt(text.substr(3, 3)) * 100.0};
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
    if (band.HighFeet <= 0) return std::nullopt;

    const std::string_view sky = SkyGroups(observation);
    std::optional<CloudLayer> chosen;
    int layers = 0;
    for (const auto& [code, type] : kCloudCodes) {
        Fields groups(sky, kBlank);
        for (std::string_view group = groups.Text(); !group.empty() && layers < kMaxLayers;
             group = groups.Text()) {
            if (!IsGroupOf(group, code)) continue;
            const CloudLayer layer = ReadGroup({group.data(), sky.data() + sky.size()}, type);
            if (IsInBand(layer, band)) chosen = layer;
            ++layers;
        }
    }
    return chosen;
}

}  // namespace nimbrel
