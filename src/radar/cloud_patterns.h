#pragma once

#include <vector>

#include "radar/cloud_layers.h"
#include "radar/radar_image.h"

namespace nimbrel {

// The echo patterns built into the module: eight coverages of each cloud type. All are converted on
// first use, so that no change of weather causes a stutter. A missing resource gives a black one.
class CloudPatterns {
public:
    static const CloudPatterns& Instance();

    // A coverage outside 1 to 8 counts as the nearer of the two.
    const PatternLevelMap& Get(CloudType type, int32_t coverage) const;

private:
    CloudPatterns();

    std::vector<PatternLevelMap> maps_;
};

}  // namespace nimbrel
