// What the generators of the modules' bitmaps write with. See cmake/Resources.cmake.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap.h"

enum class BmpFormat {
    TrueColour,  // 24 bits to a pixel
    Palette,     // 8 bits; the palette holds just the colours used, at most 256
};

struct BitmapResource {
    int32_t Id;
    Bitmap Image;
};

// An uncompressed BMP file. Alpha is dropped.
std::string EncodeBmp(const Bitmap& bitmap, BmpFormat format);

// The whole of a generator's main. Writes the resource script that the program's one argument
// names, and beside it <id>.bmp for each bitmap.
int WriteResources(int argc, char** argv, const std::vector<BitmapResource>& resources,
                   BmpFormat format);
