/*
 * Turns the current values of the drawing parameters into the styles, pens, fonts and icon paths
 * that a map draws with. Small readers fetch a single colour, pen or font, ReadStyle assembles
 * them with the parameters of one StyleParameters set, and the public functions choose which
 * parameters apply to a layer or a flight plan row. Nothing is cached here, so each call reflects
 * the registry as it stands.
 */
#include "map/map_styles.h"

namespace {

// In bytes; a longer family name is cut.
constexpr size_t kMaxFamilyLength = 32;

// Keeps numbers from outside within an enumeration that runs from 0 to last. With last = 4, a
// value of 4 passes, while 5 and -1 both give the fallback.
int32_t ReadChoice(const PropertyRegistry& registry, IntegerParameter handle, int32_t last,
                   int32_t fallback = 0) {
    const int32_t value = registry.Get(handle);
    return value >= 0 && value <= last ? value : fallback;
}

Colour ReadColour(const PropertyRegistry& registry, IntegerParameter handle) {
    return static_cast<Colour>(registry.Get(handle));
}

// For colours held in a floating-point parameter. The number becomes a 64-bit integer before the
// cast to Colour.
Colour ReadColour(const PropertyRegistry& registry, NumberParameter handle) {
    return static_cast<Colour>(ToInt64(registry.Get(handle)));
}

Pen ReadPen(const PropertyRegistry& registry, IntegerParameter colour, NumberParameter width) {
    return {.Ink = ReadColour(registry, colour), .Width = static_cast<float>(registry.Get(width))};
}

// The family is a view into the registry's own string, not a copy, so the font must not be kept
// past the next fetch of the parameters.
Font ReadFont(const PropertyRegistry& registry, TextParameter family, NumberParameter size) {
    return {.Family = std::string_view(registry.Get(family)).substr(0, kMaxFamilyLength),
            .Size = static_cast<float>(registry.Get(size))};
}

// Font and ink come from the caller because their source differs between layers and rows; the rest
// follows from the parameter set.
ImageStyle ReadStyle(const PropertyRegistry& registry, const StyleParameters& from, Font font,
                     Colour ink) {
    Pen border = ReadPen(registry, from.TextBorderColor, from.TextBorderSize);
    // An unknown line join becomes Round, not the 0 that ReadChoice otherwise falls back to.
    border.Join = static_cast<LineJoin>(ReadChoice(registry, from.TextBorderLineJoin,
                                                   static_cast<int32_t>(LineJoin::MiterClipped),
                                                   static_cast<int32_t>(LineJoin::Round)));
    // Only 1 centres the label; every other mode aligns it at the top left.
    const bool centred = registry.Get(from.TextMode) == 1;
    return {.IconEnabled = registry.Get(from.IconEnabled) > 0,
            .TextEnabled = registry.Get(from.TextEnabled) > 0,
            .Label = {.Face = font,
                      .Ink = ink,
                      .Alignment = centred ? TextAlignment::Centre : TextAlignment::TopLeft,
                      .Offset = {registry.Get(from.TextOffsetX), registry.Get(from.TextOffsetY)},
                      .Border = border,
                      .HasBox = registry.Get(from.EnableTextBackground) > 0,
                      .BoxColour = ReadColour(registry, from.TextBackgroundColor),
                      .BoxLineColour = ReadColour(registry, from.TextBackgroundLineColor)}};
}

}  // namespace

// The last argument is the highest mode accepted; anything outside the range becomes mode 0.
RenderModes ReadRenderModes(const PropertyRegistry& registry) {
    return {.Compositing = ReadChoice(registry, param::CompositionMode, 1),
            .CompositingQuality = ReadChoice(registry, param::CompositionQuality, 4),
            .Interpolation = ReadChoice(registry, param::InterpolationMode, 7),
            .PixelOffset = ReadChoice(registry, param::PixelOffsetMode, 4),
            .Smoothing = ReadChoice(registry, param::SmoothingMode, 4),
            .TextRendering = ReadChoice(registry, param::TextRenderingHint, 5)};
}

// Font, size and ink are decided one by one, so a map-wide size can go with a layer's own font. If
// MapTextSize is 0 and the layer's size is 14, the text is drawn at 14; if MapTextSize is 18, it
// is 18 on every layer.
ImageStyle ReadLayerStyle(const PropertyRegistry& registry, const MapLayer& layer) {
    const LayerText& own = layer.Text;
    const auto family = registry.Get(param::MapTextFont).empty() ? own.Family : param::MapTextFont;
    const auto size = registry.Get(param::MapTextSize) == 0 ? own.Size : param::MapTextSize;
    const auto ink = registry.Get(param::MapCyanColor) == 0 ? own.Color : param::MapCyanColor;
    return ReadStyle(registry, layer.Style, ReadFont(registry, family, size),
                     ReadColour(registry, ink));
}

ImageStyle ReadRowStyle(const PropertyRegistry& registry, RowState row) {
    const Font font =
        ReadFont(registry, param::FlightPlanIcaoFontFamily, param::FlightPlanIcaoFontSize);
    const auto ink = row.Active ? param::FlightPlanActiveFontColor : param::FlightPlanIcaoFontColor;
    ImageStyle style =
        ReadStyle(registry, STYLE_PARAMETERS(FlightPlan), font, ReadColour(registry, ink));
    // Showing the name takes both switches: this one can turn the text off but never on.
    if (registry.Get(param::FlightPlanIcaoShowName) == 0) style.TextEnabled = false;
    return style;
}

// Returns the registry's own string, so the reference lasts no longer than that text. A missed
// approach picks the pair of icons first, then the active state picks within it.
const std::string& ReadRowIconPath(const PropertyRegistry& registry, RowState row) {
    if (row.MissedApproach) {
        return registry.Get(row.Active ? param::FlightPlanFrustratedActiveIcon
                                       : param::FlightPlanFrustratedInactiveIcon);
    }
    return registry.Get(row.Active ? param::FlightPlanActiveIcon : param::FlightPlanInactiveIcon);
}

// Unlike the icons, the active state wins here: the active leg of a missed approach gets the
// ordinary active pen.
Pen ReadLegPen(const PropertyRegistry& registry, RowState row) {
    if (row.Active) {
        return ReadPen(registry, param::FlightPlanActiveLineColor, param::FlightPlanActiveLineSize);
    }
    if (row.MissedApproach) {
        return ReadPen(registry, param::FlightPlanFrustratedLineColor,
                       param::FlightPlanFrustratedLineSize);
    }
    return ReadPen(registry, param::FlightPlanInactiveLineColor, param::FlightPlanInactiveLineSize);
}
