// GDI+ through its flat interface, with an owner for each kind of object.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace gdip = Gdiplus::DllExports;

// Keeps GDI+ running. Declare it before the objects that need it, so that it outlives them.
class GdiPlusRuntime {
public:
    GdiPlusRuntime();
    ~GdiPlusRuntime();
    GdiPlusRuntime(const GdiPlusRuntime&) = delete;
    GdiPlusRuntime& operator=(const GdiPlusRuntime&) = delete;

private:
    ULONG_PTR token_ = 0;
};

// Null after a failure, which every GDI+ call refuses harmlessly.
template <typename Object, auto Delete>
class GdiPlusObject {
public:
    // `create` stores a new object at the address that it is given.
    template <typename Create>
    static GdiPlusObject From(Create create) {
        Object* object = nullptr;
        GdiPlusObject owner;
        if (create(&object) == Gdiplus::Ok) owner.object_.reset(object);
        return owner;
    }

    operator Object*() const { return object_.get(); }

private:
    struct Deleter {
        void operator()(Object* object) const { Delete(object); }
    };

    std::unique_ptr<Object, Deleter> object_;
};

using GdiPlusGraphics = GdiPlusObject<Gdiplus::GpGraphics, gdip::GdipDeleteGraphics>;
using GdiPlusPen = GdiPlusObject<Gdiplus::GpPen, gdip::GdipDeletePen>;
using GdiPlusBrush = GdiPlusObject<Gdiplus::GpSolidFill, gdip::GdipDeleteBrush>;
using GdiPlusPath = GdiPlusObject<Gdiplus::GpPath, gdip::GdipDeletePath>;
using GdiPlusRegion = GdiPlusObject<Gdiplus::GpRegion, gdip::GdipDeleteRegion>;
using GdiPlusFamily = GdiPlusObject<Gdiplus::GpFontFamily, gdip::GdipDeleteFontFamily>;
using GdiPlusFont = GdiPlusObject<Gdiplus::GpFont, gdip::GdipDeleteFont>;
using GdiPlusFormat = GdiPlusObject<Gdiplus::GpStringFormat, gdip::GdipDeleteStringFormat>;
using GdiPlusImage = GdiPlusObject<Gdiplus::GpBitmap, gdip::GdipDisposeImage>;

// A premultiplied copy, which is the format that GDI+ draws fastest.
GdiPlusImage MakeGdiPlusImage(const Bitmap& bitmap);

// One byte to one character.
std::wstring Widen(std::string_view text);
