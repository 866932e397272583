/*
 * Loads bitmaps from resources and files, turns their black pixels transparent and hands them out
 * as shared, read-only pictures. The constructor fills the icons once; file bitmaps are stored
 * later by name in a map of their own.
 */
#include "drawables/bitmap_cache.h"

#include <algorithm>
#include <utility>

namespace {

// The ids count in decimal digits, so some in between have no resource.
constexpr int32_t kFirstIconId = 0x1001;
constexpr int32_t kLastIconId = 0x1025;

SharedBitmap MakeTransparentCopy(Bitmap bitmap) {
    std::ranges::replace(bitmap.Pixels, kBlack, kTransparent);
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

}  // namespace

SharedBitmap LoadBitmapFromFile(const std::string& path) {
    std::optional<Bitmap> bitmap = LoadBitmapFile(path);
    return bitmap ? MakeTransparentCopy(std::move(*bitmap)) : nullptr;
}

BitmapCache::BitmapCache() {
    // Ids without an enumerator are kept too, so the colour variants beside a symbol, such as
    // 0x1004 and 0x1006 beside Airport, can be fetched by casting the id.
    for (int32_t id = kFirstIconId; id <= kLastIconId; ++id) {
        if (std::optional<Bitmap> bitmap = LoadBitmapResource(id)) {
            icons_[static_cast<Icon>(id)] = MakeTransparentCopy(std::move(*bitmap));
        }
    }
}

void BitmapCache::StoreBitmap(const std::string& name, SharedBitmap bitmap) {
    // A null is erased rather than stored, so that FindBitmap falls back to the icon again.
    if (bitmap) {
        files_[name] = std::move(bitmap);
    } else {
        files_.erase(name);
    }
}

SharedBitmap BitmapCache::GetIcon(Icon icon) const {
    const auto found = icons_.find(icon);
    return found == icons_.end() ? nullptr : found->second;
}

SharedBitmap BitmapCache::FindBitmap(std::string_view name, Icon fallback) const {
    const auto found = files_.find(name);
    return found == files_.end() ? GetIcon(fallback) : found->second;
}
