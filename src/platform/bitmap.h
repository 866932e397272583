// Bitmaps are plain pixels, so they may be made and dropped whether or not GDI+ is running.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Colour = uint32_t;  // 0xAARRGGBB, not premultiplied

constexpr Colour kTransparent = 0x00000000;
constexpr Colour kBlack = 0xFF000000;

struct Bitmap {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<Colour> Pixels;  // row by row from the top

    Colour At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// A BITMAP resource of the module that this code is linked into (see resources/).
std::optional<Bitmap> LoadBitmapResource(int32_t id);

// Any format that GDI+ reads; on Linux, BMP.
std::optional<Bitmap> LoadBitmapFile(const std::string& path);
