#pragma once

#include <optional>
#include <string_view>

#include "platform/bitmap.h"

// Reads a device-independent bitmap, which is what a BITMAP resource holds and a BMP file has after
// its file header: uncompressed, bottom row first, with 8 or 24 bits to a pixel.
std::optional<Bitmap> DecodeDib(std::string_view bytes);
