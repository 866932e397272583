#include "platform/bitmap.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dib.h"

// Linux has no resources, so the generated files are read where the build has left them.
std::optional<Bitmap> LoadBitmapResource(int32_t id) {
    return LoadBitmapFile(BITMAP_RESOURCE_FOLDER "/" + std::to_string(id) + ".bmp");
}

std::optional<Bitmap> LoadBitmapFile(const std::string& path) {
    constexpr size_t kFileHeaderBytes = 14;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;

    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    const std::string_view bytes = content.view();
    if (bytes.size() < kFileHeaderBytes || !bytes.starts_with("BM")) return std::nullopt;
    return DecodeDib(bytes.substr(kFileHeaderBytes));
}
