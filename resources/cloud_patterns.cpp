// Draws Nimbrel's 32 echo patterns. Each cloud type has one field of intensity, and each coverage
// shows the strongest part of it, so that echoes grow and merge as the cover thickens.
//
// The fields use only integer hashing and basic arithmetic, which give the same bits everywhere.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

#include "resources/bmp_writer.h"

namespace {

constexpr int32_t kSize = 512;
constexpr size_t kPixels = kSize * kSize;

using Field = std::function<double(double x, double y)>;

// From 0 up to 1.
double Random(uint32_t seed, int32_t a, int32_t b) {
    uint32_t bits = seed * 0x9E3779B9U + static_cast<uint32_t>(a) * 0x85EBCA6BU +
                    static_cast<uint32_t>(b) * 0xC2B2AE35U;
    bits = (bits ^ bits >> 16) * 0x7FEB352DU;
    bits = (bits ^ bits >> 15) * 0x846CA68BU;
    return (bits ^ bits >> 16) / 4294967296.0;
}

// Smooth hills between -1 and 1, about one unit wide.
double Noise(uint32_t seed, double x, double y) {
    const auto column = static_cast<int32_t>(std::floor(x));
    const auto row = static_cast<int32_t>(std::floor(y));
    const auto blend = [](double from, double to, double t) {
        return from + (to - from) * t * t * (3 - 2 * t);
    };
    const auto along = [&](int32_t r) {
        return blend(Random(seed, column, r), Random(seed, column + 1, r), x - column);
    };
    return 2 * blend(along(row), along(row + 1), y - row) - 1;
}

// Noise with ever finer detail. Each octave is turned, which hides the grid.
double Turbulence(uint32_t seed, double x, double y, int octaves) {
    if (octaves == 0) return 0;
    const double turnedX = 0.8 * x - 0.6 * y;
    const double turnedY = 0.6 * x + 0.8 * y;
    return Noise(seed, turnedX, turnedY) +
           0.5 * Turbulence(seed + 1, 2 * turnedX, 2 * turnedY, octaves - 1);
}

// Convective cells with ragged edges, strongest at their cores, and gathered in clusters.
Field Cells(uint32_t seed, int32_t count, double minRadius, double maxRadius) {
    struct Cell {
        double X, Y, Radius, Strength;
    };
    std::vector<Cell> cells;
    for (int32_t i = 0; i < count; ++i) {
        const double x = kSize * Random(seed, i, 0);
        const double y = kSize * Random(seed, i, 1);
        const double size = Random(seed, i, 2);
        const double strength = 0.7 + 0.3 * Random(seed, i, 3) + 0.15 * Noise(seed, x / 90, y / 90);
        cells.push_back({x, y, minRadius + (maxRadius - minRadius) * size * size, strength});
    }
    return [=](double x, double y) {
        const double u = x / maxRadius;
        const double v = y / maxRadius;
        const double bentX = x + 0.35 * maxRadius * Turbulence(seed + 10, u, v, 4);
        const double bentY = y + 0.35 * maxRadius * Turbulence(seed + 20, u, v, 4);
        double sumOfSquares = 0;
        for (const Cell& cell : cells) {
            const double dx = bentX - cell.X;
            const double dy = bentY - cell.Y;
            const double radiusSquared = cell.Radius * cell.Radius;
            const double near = radiusSquared / (radiusSquared + dx * dx + dy * dy);
            const double intensity = cell.Strength * near * near;
            sumOfSquares += intensity * intensity;
        }
        return std::sqrt(sumOfSquares) * (1 + 0.12 * Turbulence(seed + 30, 3 * u, 3 * v, 3));
    };
}

// Fibres drawn out by a wind from the south-west that meanders a little.
double Streaks(double x, double y) {
    const double downwind = 0.85 * x - 0.53 * y;
    const double across = 0.53 * x + 0.85 * y + 16 * Turbulence(300, x / 150, y / 150, 2);
    return Noise(310, downwind / 85, across / 9) + 0.6 * Noise(311, downwind / 40, across / 4) +
           0.5 * Noise(312, downwind / 160, across / 45) + 0.2 * Turbulence(313, x / 8, y / 8, 2);
}

// Broad layers with frayed borders.
double Sheets(double x, double y) {
    return Turbulence(400, x / 70, y / 42, 5);
}

constexpr std::array<Colour, 4> kLevelColours = {0xFF00FF00, 0xFFFFFF00, 0xFFFF0000, 0xFFFF00FF};

// Percent of a pattern in each of the level colours.
using Shares = std::array<double, 4>;

struct CloudType {
    int32_t FirstId;
    Field Intensity;
    std::array<Shares, 8> Coverages;
};

std::vector<CloudType> CloudTypes() {
    // clang-format off
    const CloudType cumulus = {4449, Cells(100, 330, 8, 24),
        {{{2}, {3.5, 0.5}, {10, 2}, {19, 4}, {23, 6}, {28, 8}, {36, 10}, {55, 14, 1}}}};
    const CloudType cirrus = {4465, Streaks,
        {{{2}, {3}, {5}, {8}, {11}, {22}, {45}, {59}}}};
    const CloudType cumulonimbus = {4481, Cells(200, 90, 15, 46),
        {{{0, 4}, {0, 6.5, 1.5}, {0, 10, 4}, {0, 13, 7},
          {0, 28, 16, 4}, {0, 27, 20, 7}, {0, 26, 25, 11}, {0, 24, 41, 25}}}};
    const CloudType stratus = {4497, Sheets,
        {{{5}, {9}, {12}, {16}, {20}, {27}, {49}, {81}}}};
    // clang-format on
    return {cumulus, cirrus, cumulonimbus, stratus};
}

std::vector<size_t> PixelsByFallingIntensity(const Field& field) {
    std::vector<double> intensities;
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            intensities.push_back(field(x, y));
        }
    }
    std::vector<size_t> pixels(kPixels);
    std::iota(pixels.begin(), pixels.end(), 0);
    std::ranges::stable_sort(pixels, std::greater(), [&](size_t i) { return intensities[i]; });
    return pixels;
}

Bitmap Paint(const std::vector<size_t>& pixels, const Shares& shares) {
    Bitmap bitmap = {kSize, kSize, std::vector<Colour>(kPixels, kBlack)};
    auto next = pixels.begin();
    for (size_t level = shares.size(); level-- > 0;) {
        for (auto left = static_cast<size_t>(shares[level] * kPixels / 100); left > 0; --left) {
            bitmap.Pixels[*next++] = kLevelColours[level];
        }
    }
    return bitmap;
}

std::vector<BitmapResource> DrawPatterns() {
    std::vector<BitmapResource> patterns;
    for (const CloudType& type : CloudTypes()) {
        const std::vector<size_t> pixels = PixelsByFallingIntensity(type.Intensity);
        int32_t id = type.FirstId;
        for (const Shares& shares : type.Coverages) {
            patterns.push_back({id++, Paint(pixels, shares)});
        }
    }
    return patterns;
}

}  // namespace

int main(int argc, char** argv) {
    return WriteResources(argc, argv, DrawPatterns(), BmpFormat::Palette);
}
