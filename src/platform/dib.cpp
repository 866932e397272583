/*
 * Decodes a DIB in three steps: it copies the header out and rejects kinds it does not read,
 * checks that palette and pixels fit into the bytes given, and only then reads them. The size
 * check is what allows the later reads to go without checks of their own.
 */
#include "platform/dib.h"

#include <array>
#include <cstring>

namespace {

struct InfoHeader {
    uint32_t Size;
    int32_t Width;
    int32_t Height;
    uint16_t Planes;
    uint16_t BitsPerPixel;
    uint32_t Compression;
    uint32_t ImageSize;
    int32_t PixelsPerMetre[2];
    uint32_t ColoursUsed;
    uint32_t ColoursImportant;
};
// The header is copied over this struct byte for byte, so padding would shift its fields.
static_assert(sizeof(InfoHeader) == 40);

constexpr size_t kPaletteEntryBytes = 4;

Colour ReadBlueGreenRed(std::string_view bytes, size_t offset) {
    // Through uint8_t, because a negative char would otherwise set the higher bits of the colour
    // as well.
    const auto byte = [&](size_t index) { return Colour{static_cast<uint8_t>(bytes[index])}; };
    return kBlack | byte(offset + 2) << 16 | byte(offset + 1) << 8 | byte(offset);
}

}  // namespace

std::optional<Bitmap> DecodeDib(std::string_view bytes) {
    InfoHeader header{};
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    const bool indexed = header.BitsPerPixel == 8;
    if (!indexed && header.BitsPerPixel != 24) return std::nullopt;
    if (header.Compression != 0 || header.Width <= 0 || header.Height <= 0) return std::nullopt;

    std::array<Colour, 256> palette{};
    // An 8-bit image that states no colour count has a full palette of 256.
    const uint64_t colours = indexed && !header.ColoursUsed ? palette.size() : header.ColoursUsed;
    const uint64_t start = header.Size + colours * kPaletteEntryBytes;
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4 = 16
    // bytes.
    const uint64_t stride =
        (static_cast<uint64_t>(header.Width) * header.BitsPerPixel + 31) / 32 * 4;
    if (colours > palette.size() || start + stride * header.Height > bytes.size()) {
        return std::nullopt;
    }
    for (size_t index = 0; index < colours; ++index) {
        palette[index] = ReadBlueGreenRed(bytes, header.Size + index * kPaletteEntryBytes);
    }

    Bitmap bitmap{.Width = header.Width, .Height = header.Height};
    bitmap.Pixels.reserve(static_cast<size_t>(header.Width) * header.Height);
    for (int32_t y = header.Height - 1; y >= 0; --y) {
        const std::string_view row = bytes.substr(static_cast<size_t>(start + stride * y));
        for (size_t x = 0; x < static_cast<size_t>(header.Width); ++x) {
            // An index past the stated colours finds a zeroed entry and gives a transparent pixel.
            bitmap.Pixels.push_back(indexed ? palette[static_cast<uint8_t>(row[x])]
                                            : ReadBlueGreenRed(row, 3 * x));
        }
    }
    return bitmap;
}
