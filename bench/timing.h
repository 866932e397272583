/*
 * Times two pieces of work against each other and takes the median of each, so that a few
 * disturbed rounds do not count.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

template <typename Work>
double Seconds(Work&& work) {
    // The steady clock does not jump when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. Of 21 samples it takes the eleventh, of an even number the upper of the
// middle two; with none, at() throws.
inline double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

// Median seconds.
struct Timing {
    double Work = 0;
    double Yardstick = 0;

    double Ratio() const { return Work / Yardstick; }
};

// The two take turns, so that whatever else the machine is doing slows both alike.
template <typename Work, typename Yardstick>
Timing Race(int rounds, Work&& work, Yardstick&& yardstick) {
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(Seconds(work));
        theirs.push_back(Seconds(yardstick));
    }
    return {.Work = Median(ours), .Yardstick = Median(theirs)};
}
