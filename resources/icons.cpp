// Draws Plotwell's 25 icons, on the black ground that the module makes transparent.
#include <algorithm>
#include <cmath>
#include <functional>

#include "resources/bmp_writer.h"

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kCyan = 0x00ADEE;
constexpr Colour kMagenta = 0xEC008D;
constexpr Colour kOrange = 0xE64500;
constexpr Colour kYellow = 0xE6C500;

constexpr double kStroke = 1.4;
constexpr double kSin60 = 0.8660254037844386;

// Whether a point is inked; in pixels from the icon's middle, y downwards.
using Shape = std::function<bool(double x, double y)>;

struct Layer {
    Shape Area;
    Colour Ink;
};

Shape operator|(const Shape& a, const Shape& b) {
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

Shape operator-(const Shape& a, const Shape& b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

Shape Disc(double radius) {
    return [=](double x, double y) { return x * x + y * y <= radius * radius; };
}

Shape Ring(double radius) {
    return Disc(radius) - Disc(radius - kStroke);
}

// Four points on the axes, with the notches between them `waist` from either axis.
Shape Star(double reach, double waist) {
    return [=](double x, double y) {
        const double along = std::max(std::abs(x), std::abs(y));
        const double across = std::min(std::abs(x), std::abs(y));
        return across <= waist * (reach - along) / (reach - waist);
    };
}

// Stands on a side, which like the other two is `apothem` from a middle that lies `drop` lower.
Shape Triangle(double apothem, double drop) {
    return [=](double x, double y) {
        return std::max(y - drop, kSin60 * std::abs(x) - (y - drop) / 2) <= apothem;
    };
}

// Flat at the top and bottom.
Shape Hexagon(double apothem, double drop = 0) {
    return [=](double x, double y) {
        return std::max(std::abs(y - drop), kSin60 * std::abs(x) + std::abs(y - drop) / 2) <=
               apothem;
    };
}

// A hexagon with a lobe on every other side.
Shape VorDmeSymbol() {
    constexpr double kApothem = 4.2;
    constexpr double kDrop = -0.6;
    const Shape arms = [](double x, double y) {
        const auto arm = [](double along, double across) {
            return along > 0 && along <= 6.6 && std::abs(across) <= 2.4;
        };
        const double side = std::abs(x);
        const double down = y - kDrop;
        return arm(down, side) || arm(kSin60 * side - down / 2, side / 2 + kSin60 * down);
    };
    return (Hexagon(kApothem, kDrop) | arms) - Hexagon(kApothem - 1.2, kDrop);
}

// The mean of a grid of samples, which shades the edges toward black. The last layer is on top.
Colour Shade(const std::vector<Layer>& layers, double left, double top) {
    constexpr int kGrid = 8;
    Colour sums[3] = {};
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            Colour ink = 0;
            for (const Layer& layer : layers) {
                const double x = left + (column + 0.5) / kGrid;
                if (layer.Area(x, top + (row + 0.5) / kGrid)) ink = layer.Ink;
            }
            for (int channel = 0; channel < 3; ++channel) {
                sums[channel] += ink >> 8 * channel & 0xFF;
            }
        }
    }
    constexpr Colour kSamples = kGrid * kGrid;
    return kBlack | sums[2] / kSamples << 16 | sums[1] / kSamples << 8 | sums[0] / kSamples;
}

Bitmap Render(int32_t size, const std::vector<Layer>& layers) {
    Bitmap bitmap{.Width = size, .Height = size};
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            bitmap.Pixels.push_back(Shade(layers, x - size / 2.0, y - size / 2.0));
        }
    }
    return bitmap;
}

// The ids count in decimal digits: 0x1009 is followed by 0x1010.
int32_t ResourceId(int32_t number) {
    return 0x1000 + number / 10 * 16 + number % 10;
}

std::vector<BitmapResource> DrawIcons() {
    std::vector<BitmapResource> icons;
    const auto add = [&](int32_t size, const std::vector<Layer>& layers) {
        icons.push_back({ResourceId(static_cast<int32_t>(icons.size()) + 1), Render(size, layers)});
    };
    const auto addInThreeColours = [&](int32_t size, const Shape& symbol) {
        for (const Colour ink : {kWhite, kCyan, kMagenta}) {
            add(size, {{symbol, ink}});
        }
    };

    addInThreeColours(18, Star(9.5, 2.6) - Disc(1.5));
    addInThreeColours(14, Ring(6.4));
    addInThreeColours(14, Ring(6.8) | Ring(3.2));
    addInThreeColours(14, (Hexagon(6) - Hexagon(6 - kStroke)) | Disc(1.3));
    addInThreeColours(14, VorDmeSymbol());
    addInThreeColours(14, Triangle(3.9, 1.1) - Triangle(3.9 - kStroke, 1.1));

    const Shape dot = Disc(1.6);
    for (const Shape& frame : {Ring(9.8) | Ring(6.8) | Ring(3.8), Ring(6.8) | Ring(3.8),
                               Ring(6.8) | dot, Disc(4) - Disc(2.1), dot}) {
        add(20, {{frame, kOrange}});
    }
    add(12, {{Star(6.4, 1.8), kYellow}, {dot, kOrange}});
    add(4, {{Disc(2), kCyan}});
    return icons;
}

}  // namespace

int main(int argc, char** argv) {
    return WriteResources(argc, argv, DrawIcons(), BmpFormat::TrueColour);
}
