/*
 * Loads bitmaps on Windows by two routes. A resource is already a DIB in memory and goes through
 * DecodeDib without GDI+, while a file is opened by GDI+ and its pixels are copied out as 32-bit
 * ARGB.
 */
#include "platform/bitmap.h"

#include "platform/dib.h"
#include "platform/windows/gdi_plus.h"

namespace {

// Found by an address, so it does not matter what the file is called.
HMODULE ThisModule() {
    // Only its address matters: it lies within the module that this code is linked into.
    static const wchar_t inside = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        &inside, &module);
    return module;
}

}  // namespace

std::optional<Bitmap> LoadBitmapResource(int32_t id) {
    const HMODULE module = ThisModule();
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), RT_BITMAP);
    // A resource stays mapped with its module, so there is nothing to release.
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes) return std::nullopt;
    return DecodeDib({static_cast<const char*>(bytes), SizeofResource(module, resource)});
}

std::optional<Bitmap> LoadBitmapFile(const std::string& path) {
    // Declared before the image, so that it is destroyed after it.
    const GdiPlusRuntime runtime;
    const GdiPlusImage image = GdiPlusImage::From(
        [&](auto out) { return gdip::GdipCreateBitmapFromFile(Widen(path).c_str(), out); });
    Gdiplus::BitmapData data{};
    if (gdip::GdipGetImageWidth(image, &data.Width) != Gdiplus::Ok) return std::nullopt;
    gdip::GdipGetImageHeight(image, &data.Height);

    Bitmap bitmap{.Width = static_cast<int32_t>(data.Width),
                  .Height = static_cast<int32_t>(data.Height),
                  .Pixels = std::vector<Colour>(size_t{data.Width} * data.Height)};
    // Rows without padding, as Bitmap::At expects: 5 pixels take 20 bytes.
    data.Stride = static_cast<INT>(data.Width * sizeof(Colour));
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = bitmap.Pixels.data();
    const Gdiplus::Rect whole(0, 0, bitmap.Width, bitmap.Height);
    // With the user input buffer flag, GDI+ converts the pixels straight into the vector set as
    // Scan0.
    constexpr UINT kMode = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (gdip::GdipBitmapLockBits(image, &whole, kMode, data.PixelFormat, &data) != Gdiplus::Ok) {
        return std::nullopt;
    }
    gdip::GdipBitmapUnlockBits(image, &data);
    return bitmap;
}
