// The radar picture made the plain way: every sample turned, and a vote of the whole neighbourhood
// for every new pixel. The tests and the benchmark hold the module's method against it.
#pragma once

#include <cmath>

#include "radar/radar_image.h"

namespace nimbrel {

class PerPixelPicture {
public:
    // From the window in the middle of the pattern.
    const RadarImage& Build(const PatternLevelMap& pattern, double heading, int zoom) {
        for (int row = 0; row < 384; ++row) {
            for (int column = 0; column < 384; ++column) {
                work_[row][column] = pattern[64 + row][64 + column];
            }
        }
        Rotate(-heading);
        for (; zoom > 1; zoom /= 2) {
            Enlarge();
        }
        return work_;
    }

private:
    // Differs from the five real levels, so the vote counts nothing for it.
    static constexpr RadarLevel kUnknown{32};

    void Rotate(double angle) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        temporary_ = {};
        // Half steps take four samples per pixel, so that turning leaves no holes. Where several
        // samples fall on one pixel the last one stays, which makes the order of these loops part
        // of the result.
        for (double x = 0; x < 384; x += 0.5) {
            for (double y = 0; y < 384; y += 0.5) {
                const double toX = (x - 192) * c - (y - 192) * s + 192;
                const double toY = (x - 192) * s + (y - 192) * c + 192;
                // Written as a negated test so that NaN is skipped too. It also has to come before
                // the casts, as converting a value out of range to int is undefined.
                if (!(toX >= 0 && toX < 384 && toY >= 0 && toY < 384)) continue;
                temporary_[static_cast<int>(toY)][static_cast<int>(toX)] =
                    work_[static_cast<int>(y)][static_cast<int>(x)];
            }
        }
        work_ = temporary_;
    }

    void Enlarge() {
        for (auto& row : temporary_) {
            row.fill(kUnknown);
        }
        for (int row = 0; row < 192; ++row) {
            for (int column = 0; column < 192; ++column) {
                // Known pixels go to even rows and columns: row 200, column 100 moves to row 16,
                // column 8. The other places stay unknown until the vote.
                temporary_[2 * row][2 * column] = work_[192 + row][96 + column];
            }
        }
        for (int row = 0; row < 384; ++row) {
            for (int column = 0; column < 384; ++column) {
                const RadarLevel level = temporary_[row][column];
                // The vote reads the temporary image, so pixels filled in here do not influence
                // those after them.
                work_[row][column] = level == kUnknown ? Vote(column, row) : level;
            }
        }
    }

    RadarLevel Vote(int x, int y) const {
        constexpr RadarLevel kCandidates[] = {RadarLevel::Black, RadarLevel::Red,
                                              RadarLevel::Yellow, RadarLevel::Magenta,
                                              RadarLevel::Green};
        // Indexed like kCandidates. A new pixel has an even row and column at most one step up or
        // left, so at least one vote is cast, even at the edges.
        int votes[5] = {};
        for (int row = y - 1; row <= y + 1; ++row) {
            for (int column = x - 1; column <= x + 1; ++column) {
                if (row < 0 || row >= 384 || column < 0 || column >= 384) continue;
                switch (temporary_[row][column]) {
                    case RadarLevel::Black: ++votes[0]; break;
                    case RadarLevel::Red: ++votes[1]; break;
                    case RadarLevel::Yellow: ++votes[2]; break;
                    case RadarLevel::Magenta: ++votes[3]; break;
                    case RadarLevel::Green: ++votes[4]; break;
                }
            }
        }
        int best = 0;
        for (int candidate = 1; candidate < 5; ++candidate) {
            // With ">=" a tie goes to the later candidate: two votes each for Black and Red give
            // Red, and Green wins any tie it is in.
            if (votes[candidate] >= votes[best]) best = candidate;
        }
        return kCandidates[best];
    }

    // Holds the picture between the steps and at the end; the other image is scratch space for a
    // single step.
    RadarImage work_{};
    RadarImage temporary_{};
};

}  // namespace nimbrel
