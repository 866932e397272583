#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "drawables/icon.h"
#include "platform/bitmap.h"

// Null for none. One that is replaced in the cache lives on for whoever still shows it.
using SharedBitmap = std::shared_ptr<const Bitmap>;

// Null when the file cannot be read as a picture.
SharedBitmap LoadBitmapFromFile(const std::string& path);

// The built-in icons, and the bitmaps that gauges have loaded from files to stand in for them.
// Opaque pure black is transparent in all of them.
class BitmapCache {
public:
    BitmapCache();

    // Takes the place of what the name held before, even when it is null.
    void StoreBitmap(const std::string& name, SharedBitmap bitmap);

    SharedBitmap GetIcon(Icon icon) const;
    SharedBitmap FindBitmap(std::string_view name, Icon fallback) const;

private:
    std::map<Icon, SharedBitmap> icons_;
    std::map<std::string, SharedBitmap, std::less<>> files_;
};
