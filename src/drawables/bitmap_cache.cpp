#include "drawables/bitmap_cache.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kFirstIconId = 0x1001;
constexpr int32_t kLastIconId = 0x1025;

SharedBitmap MakeTransparentCopy(Bitmap bitmap) {
    std::ranges::replace(bitmap.Pixels, kBlack, kTransparent);
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

}  // namespace

BitmapCache::BitmapCache() {
    for (int32_t id = kFirstIconId; id <= kLastIconId; ++id) {
        if (std::optional<Bitmap> bitmap = LoadBitmapResource(id)) {
            icons_[static_cast<Icon>(id)] = MakeTransparentCopy(std::move(*bitmap));
        }
    }
}

void BitmapCache::LoadBitmapFromFile(const std::string& path) {
    if (std::optional<Bitmap> bitmap = LoadBitmapFile(path)) {
        files_[path] = MakeTransparentCopy(std::move(*bitmap));
    } else {
        files_.erase(path);
    }
}

SharedBitmap BitmapCache::GetIcon(Icon icon) const {
    const auto found = icons_.find(icon);
    return found == icons_.end() ? nullptr : found->second;
}

SharedBitmap BitmapCache::FindBitmap(std::string_view path, Icon fallback) const {
    const auto found = files_.find(path);
    return found == files_.end() ? GetIcon(fallback) : found->second;
}
