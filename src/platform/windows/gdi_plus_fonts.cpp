/*
 * Loads fonts on demand and remembers the size of each text measured with them. Measure goes
 * through Get, which finds or loads the font, and measures a line only when that font's own map
 * lacks the text. Dropping a font therefore drops its measurements too. Both stores are bounded.
 */
#include "platform/windows/gdi_plus_fonts.h"

#include <algorithm>

namespace {

constexpr size_t kMaxFonts = 16;
constexpr size_t kMaxMeasurements = 8192;

// Glyphs take time and memory by the square of their size.
constexpr float kMaxFontSize = 512;

GdiPlusFont MakePlainFont(Gdiplus::GpFontFamily* family, float size) {
    return GdiPlusFont::From([&](auto out) {
        return gdip::GdipCreateFont(family, size, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint,
                                    out);
    });
}

// A font of size 0 holds no objects, and so draws nothing.
LoadedFont Load(std::string_view name, float size) {
    LoadedFont font{.Name = std::string(name), .Size = size};
    if (size == 0) return font;
    font.Family = GdiPlusFamily::From([&](auto out) {
        return gdip::GdipCreateFontFamilyFromName(Widen(name).c_str(), nullptr, out);
    });
    font.Plain = MakePlainFont(font.Family, size);
    // A family that is not installed gives no font, so the generic sans serif stands in. Family
    // stays null, and only Plain is replaced.
    if (!font.Plain) {
        font.Plain =
            MakePlainFont(GdiPlusFamily::From(gdip::GdipGetGenericFontFamilySansSerif), size);
    }
    return font;
}

CanvasSize MeasureLine(Gdiplus::GpGraphics* graphics, const std::wstring& text,
                       Gdiplus::GpFont* font) {
    const INT length = static_cast<INT>(text.size());
    const Gdiplus::CharacterRange whole(0, length);
    const GdiPlusFormat format = MakeStringFormat();
    // One range over the whole text makes the region's bounds those of the line.
    gdip::GdipSetStringFormatMeasurableCharacterRanges(format, 1, &whole);

    const GdiPlusRegion region = GdiPlusRegion::From(gdip::GdipCreateRegion);
    Gdiplus::GpRegion* regions[] = {region};
    const Gdiplus::RectF layout(0, 0, 2048, 256);
    if (gdip::GdipMeasureCharacterRanges(graphics, text.c_str(), length, font, layout, format, 1,
                                         regions) != Gdiplus::Ok) {
        return {};
    }
    Gdiplus::RectF bounds;
    gdip::GdipGetRegionBounds(region, graphics, &bounds);
    // The gap before the text is counted again after it: X 3 and Width 40 give 46.
    return {.Width = 2 * bounds.X + bounds.Width, .Height = bounds.GetBottom()};
}

}  // namespace

// If the family is null, both calls fail and leave 0 and 1, so the height is 0 with no division by
// zero. Otherwise size 12 with spacing 2355 and em 2048 gives about 13.8.
float LoadedFont::OutlineHeight() const {
    UINT16 lineSpacing = 0;
    UINT16 em = 1;
    gdip::GdipGetLineSpacing(Family, Gdiplus::FontStyleRegular, &lineSpacing);
    gdip::GdipGetEmHeight(Family, Gdiplus::FontStyleRegular, &em);
    return Size * lineSpacing / em;
}

LoadedFont& GdiPlusFonts::Get(const Font& font) {
    // The limited size is also the key: 600 and 512 share one entry, and a negative size becomes
    // 0.
    const float size = font.Size > 0 ? std::min(font.Size, kMaxFontSize) : 0;
    for (LoadedFont& loaded : fonts_) {
        if (loaded.Size == size && loaded.Name == font.Family) return loaded;
    }
    // The front is the font loaded first, since finding a font does not move it.
    if (fonts_.size() == kMaxFonts) fonts_.erase(fonts_.begin());
    return fonts_.emplace_back(Load(font.Family, size));
}

CanvasSize GdiPlusFonts::Measure(Gdiplus::GpGraphics* graphics, std::string_view text,
                                 const Font& font) {
    LoadedFont& loaded = Get(font);
    const auto known = loaded.Measured.find(text);
    if (known != loaded.Measured.end()) return known->second;

    // A full map is emptied at once, and refills as texts are measured again.
    if (loaded.Measured.size() == kMaxMeasurements) loaded.Measured.clear();
    return loaded.Measured[std::string(text)] = MeasureLine(graphics, Widen(text), loaded.Plain);
}

// The maps are keyed by text alone, not by the graphics measured on, so they cannot notice such a
// change themselves. The fonts stay loaded.
void GdiPlusFonts::ForgetMeasurements() {
    for (LoadedFont& font : fonts_) {
        font.Measured.clear();
    }
}

GdiPlusFormat MakeStringFormat(Gdiplus::StringAlignment across, Gdiplus::StringAlignment down) {
    GdiPlusFormat format = GdiPlusFormat::From(
        [](auto out) { return gdip::GdipCreateStringFormat(0, LANG_NEUTRAL, out); });
    gdip::GdipSetStringFormatAlign(format, across);
    gdip::GdipSetStringFormatLineAlign(format, down);
    return format;
}
