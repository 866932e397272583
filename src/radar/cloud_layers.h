#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nimbrel {

enum class CloudType { Cirrus, Cumulus, Stratus, Cumulonimbus };

struct CloudLayer {
    CloudType Type;
    int32_t Coverage;  // oktas, as reported: 0 to 9
    double BaseFeet;

    bool operator==(const CloudLayer&) const = default;
};

// The heights that the radar sees, both ends included.
struct HeightBand {
    double LowFeet;
    double HighFeet;
};

// Each step of the antenna's tilt shifts the band by 500 ft.
HeightBand ScannedBand(double altitudeFeet, int32_t tilt);

// The layer that the radar shows for a METAR, read from the groups such as "3CU045" from the one
// that holds the first "&" up to the first trend or remarks. A CB towers through the band when its
// base lies at or below the top. Of those in the band CB goes before ST, CU and CI, and within a
// type the last before the others. There is none when "CLR" stands as a group of its own.
std::optional<CloudLayer> ParseCloudLayers(std::string_view observation, HeightBand band);

}  // namespace nimbrel
