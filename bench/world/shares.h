#pragma once

#include <cmath>
#include <vector>

// Splits a total exactly among ranks, in proportion to 1 / (rank + evenness): a few at the top get
// very much and most get little, as airports get procedures.
inline std::vector<int> SharesByRank(int total, int ranks, double evenness) {
    std::vector<double> upTo{0};
    for (int rank = 0; rank < ranks; ++rank) {
        upTo.push_back(upTo.back() + 1 / (rank + evenness));
    }
    const auto givenBefore = [&](int rank) {
        return static_cast<int>(std::lround(total * upTo[rank] / upTo.back()));
    };
    std::vector<int> shares;
    for (int rank = 0; rank < ranks; ++rank) {
        shares.push_back(givenBefore(rank + 1) - givenBefore(rank));
    }
    return shares;
}
