#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "drawables/icon.h"
#include "platform/bitmap.h"

// Null for none. One that is replaced in the cache lives on for whoever still shows it.
using SharedBitmap = std::shared_ptr<const Bitmap>;

// The built-in icons, and the bitmaps that gauges have loaded from files to stand in for them.
// Opaque pure black is transparent in all of them.
class BitmapCache {
public:
    BitmapCache();

    // Keeps the file's bitmap under the very text of its path. A failure forgets the path.
    void LoadBitmapFromFile(const std::string& path);

    SharedBitmap GetIcon(Icon icon) const;
    SharedBitmap FindBitmap(std::string_view path, Icon fallback) const;

private:
    std::map<Icon, SharedBitmap> icons_;
    std::map<std::string, SharedBitmap, std::less<>> files_;
};
