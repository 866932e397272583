/*
 * Encodes bitmaps as uncompressed BMP files and writes them beside a resource script that lists
 * them. The rows are encoded before any header, because that pass also collects the palette, whose
 * size sets the offsets in the headers. The script is written last, so if a bitmap cannot be
 * written, the script is left as it was.
 */
#include "resources/bmp_writer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;

// Least significant byte first, which for a colour is blue, green, red.
void Append(std::string& bytes, size_t value, int byteCount) {
    for (int index = 0; index < byteCount; ++index) {
        bytes += static_cast<char>(value >> 8 * index);
    }
}

size_t PaletteIndex(std::vector<Colour>& palette, Colour colour) {
    // Compares the alpha too, so colours that differ in alpha alone take two entries.
    const size_t index = std::ranges::find(palette, colour) - palette.begin();
    if (index == palette.size()) palette.push_back(colour);
    return index;
}

std::string EncodeRows(const Bitmap& bitmap, BmpFormat format, std::vector<Colour>& palette) {
    std::string rows;
    // With a positive height in the header, a BMP holds its bottom row first.
    for (int32_t y = bitmap.Height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < bitmap.Width; ++x) {
            if (format == BmpFormat::Palette) {
                Append(rows, PaletteIndex(palette, bitmap.At(x, y)), 1);
            } else {
                Append(rows, bitmap.At(x, y), 3);
            }
        }
        // Each row has to fill a multiple of four bytes. The rows before are already padded, so
        // rounding up the total pads just this one: 15 bytes become 16, and then 31 become 32.
        rows.resize((rows.size() + 3) / 4 * 4);
    }
    return rows;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The flush brings out an error that would otherwise show only when the file closes, too late
    // to be returned.
    if (std::ofstream(path, std::ios::binary) << bytes << std::flush) return true;
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
}

}  // namespace

std::string EncodeBmp(const Bitmap& bitmap, BmpFormat format) {
    std::vector<Colour> palette;
    const std::string rows = EncodeRows(bitmap, format, palette);
    const size_t rowsOffset = kFileHeaderBytes + kInfoHeaderBytes + 4 * palette.size();

    std::string bytes = "BM";
    Append(bytes, rowsOffset + rows.size(), 4);
    Append(bytes, 0, 4);
    Append(bytes, rowsOffset, 4);

    Append(bytes, kInfoHeaderBytes, 4);
    Append(bytes, bitmap.Width, 4);
    Append(bytes, bitmap.Height, 4);
    Append(bytes, 1, 2);  // planes
    Append(bytes, format == BmpFormat::Palette ? 8 : 24, 2);
    bytes.append(16, '\0');  // no compression, and so no size; no resolution
    Append(bytes, palette.size(), 4);
    Append(bytes, 0, 4);

    for (const Colour colour : palette) {
        // The fourth byte of a palette entry is reserved and has to be zero.
        Append(bytes, colour & 0xFFFFFF, 4);
    }
    return bytes + rows;
}

int WriteResources(int argc, char** argv, const std::vector<BitmapResource>& resources,
                   BmpFormat format) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource script>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path scriptPath = std::filesystem::absolute(argv[1]);
    std::string script;
    for (const BitmapResource& resource : resources) {
        const std::string id = std::to_string(resource.Id);
        const std::filesystem::path file = scriptPath.parent_path() / (id + ".bmp");
        if (!WriteFile(file, EncodeBmp(resource.Image, format))) return 1;
        // Forward slashes, since a backslash in a script's string would begin an escape.
        script += id + " BITMAP \"" + file.generic_string() + "\"\n";
    }
    return WriteFile(scriptPath, script) ? 0 : 1;
}
