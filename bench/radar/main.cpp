// The radar's row of the benchmark: its costliest picture, at headings all round the compass.
#include <memory>

#include "bench/table.h"
#include "radar/cloud_patterns.h"
#include "radar/radar_picture.h"
#include "tests/radar/per_pixel_picture.h"

int main() {
    using namespace nimbrel;
    constexpr int kZoom = 16;
    constexpr int kHeadings = 36;
    const PatternLevelMap& pattern = CloudPatterns::Instance().Get(CloudType::Cumulus, 8);
    const auto picture = std::make_unique<RadarPicture>();
    const auto plain = std::make_unique<PerPixelPicture>();

    bool sameBytes = true;
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int step = 0; step < kHeadings; ++step) {
        // In radians: 36 steps of 0.175 make 6.3, about one full turn of 6.28.
        const double heading = 0.175 * step;
        const RadarImage* expected = nullptr;
        const Timing timing = Race(
            5,
            [&] {
                picture->BuildPicture(pattern, {heading, 250}, kZoom, step);
            },
            [&] { expected = &plain->Build(pattern, heading, kZoom); });
        // Race has run both sides by now, so `expected` is set. A single heading with other bytes
        // spoils the whole row, and later ones cannot mend it.
        sameBytes = sameBytes && picture->DisplayImage() == *expected;
        ours.push_back(timing.Work);
        theirs.push_back(timing.Yardstick);
    }

    Table table;
    // Each time is the median over the headings of a median of five rounds. The limit asks for a
    // picture at least three times as fast as the per-pixel one.
    table.AddTiming("radar picture at zoom 16", {Median(ours), Median(theirs)}, 1.0 / 3, sameBytes);
    return table.ExitCode();
}
