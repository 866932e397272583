/*
 * Starts and stops GDI+, copies a Bitmap into a GDI+ image and widens text. An image is null when
 * its creation fails, and the calls that follow are then left to refuse it.
 */
#include "platform/windows/gdi_plus.h"

#include <algorithm>

GdiPlusRuntime::GdiPlusRuntime() {
    const Gdiplus::GdiplusStartupInput input;
    // A zero token marks a failed start, for which the destructor must not call shutdown.
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

GdiPlusRuntime::~GdiPlusRuntime() {
    if (token_) Gdiplus::GdiplusShutdown(token_);
}

GdiPlusImage MakeGdiPlusImage(const Bitmap& bitmap) {
    GdiPlusImage image = GdiPlusImage::From([&](auto out) {
        return gdip::GdipCreateBitmapFromScan0(bitmap.Width, bitmap.Height, 0,
                                               PixelFormat32bppPARGB, nullptr, out);
    });
    const Gdiplus::Rect whole(0, 0, bitmap.Width, bitmap.Height);
    Gdiplus::BitmapData source{.Width = static_cast<UINT>(bitmap.Width),
                               .Height = static_cast<UINT>(bitmap.Height),
                               .Stride = bitmap.Width * static_cast<INT>(sizeof(Colour)),
                               .PixelFormat = PixelFormat32bppARGB,
                               .Scan0 = const_cast<Colour*>(bitmap.Pixels.data())};
    // The lock reads nothing into the caller's buffer. The unlock copies the pixels out of it and
    // premultiplies them, so the bitmap's const pixels stay unchanged.
    constexpr UINT kMode = Gdiplus::ImageLockModeWrite | Gdiplus::ImageLockModeUserInputBuf;
    if (gdip::GdipBitmapLockBits(image, &whole, kMode, source.PixelFormat, &source) ==
        Gdiplus::Ok) {
        gdip::GdipBitmapUnlockBits(image, &source);
    }
    return image;
}

std::wstring Widen(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    // Taking the byte as unsigned keeps 0xE9 at U+00E9; a signed char would be extended to 0xFFE9.
    std::ranges::transform(text, wide.begin(), [](unsigned char c) { return c; });
    return wide;
}
