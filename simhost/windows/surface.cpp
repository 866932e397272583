/*
 * Gives elements a GDI context whose pixels lie in plain memory, to be copied out or saved as a
 * PNG.
 */
#include "simhost/surface.h"

#include <algorithm>
#include <stdexcept>

#include "platform/windows/gdi_plus.h"

namespace {

constexpr CLSID kPngEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// A memory device context on a DIB section. It leaves starting GDI+ to the module, as a host may.
class DibSurface final : public Surface {
public:
    // GDI makes no section of zero width or height, so each side is at least 1: 0 by 50 becomes 1
    // by 50.
    explicit DibSurface(DrawSize size) : size_{std::max(size.Width, 1), std::max(size.Height, 1)} {
        // A negative height puts the top row first, and 32 bits a pixel leave no padding between
        // rows, so Pixels can copy the block whole.
        const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                            .biWidth = size_.Width,
                                            .biHeight = -size_.Height,
                                            .biPlanes = 1,
                                            .biBitCount = 32,
                                            .biCompression = BI_RGB}};
        section_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        if (!section_) throw std::runtime_error("cannot make a surface of that size");
        context_ = CreateCompatibleDC(nullptr);
        SelectObject(context_, section_);
    }

    ~DibSurface() override {
        // The context goes first, as a bitmap cannot be deleted while one has it selected.
        DeleteDC(context_);
        DeleteObject(section_);
    }

    DeviceContext Context() override { return context_; }

    std::optional<Bitmap> Pixels() const override {
        // GDI may still hold drawing calls in a batch.
        GdiFlush();
        const auto* first = static_cast<const Colour*>(bits_);
        Bitmap bitmap{size_.Width, size_.Height, {first, first + size_.Width * size_.Height}};
        for (Colour& pixel : bitmap.Pixels) {
            // GDI drawing as a rule leaves the alpha byte at 0.
            pixel |= kBlack;
        }
        return bitmap;
    }

    void SavePng(const std::filesystem::path& file) const override {
        // Declared first so that it outlives the image.
        const GdiPlusRuntime runtime;
        const GdiPlusImage image = MakeGdiPlusImage(*Pixels());
        if (gdip::GdipSaveImageToFile(image, file.c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok) {
            throw std::runtime_error("cannot write " + file.generic_string());
        }
    }

private:
    DrawSize size_;
    void* bits_ = nullptr;
    HBITMAP section_ = nullptr;
    HDC context_ = nullptr;
};

}  // namespace

std::unique_ptr<Surface> Surface::Make(DrawSize size) {
    return std::make_unique<DibSurface>(size);
}
