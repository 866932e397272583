#pragma once

#include <memory>
#include <optional>

#include "host/unconfirmed_layouts.h"
#include "platform/canvas.h"
#include "radar/beam.h"
#include "radar/property_registry.h"

namespace nimbrel {

// Paints the sweep, a few beams at a time. It never clears the surface: as on a real radar, an echo
// stays until the beam comes by again.
class GdiPlusDraw {
public:
    explicit GdiPlusDraw(const PropertyRegistry& registry);

    // Degrees from one beam to the next. A positive value keeps the direction of the sweep.
    void SetAngleIncrement(double degrees);
    void SetScale(double hostScaleX, double hostScaleY);

    // The update count is for the debug line. False when there is nothing to draw on.
    bool DrawRadar(DeviceContext context, uint32_t updateCount);

private:
    RadarArea Area() const;
    void DrawLevelLine(const LevelRun& run);
    void TurnAtBound(const RadarArea& area, double angle);
    void DrawDebugItems(const CanvasRect& bounds, uint32_t updateCount);

    const PropertyRegistry& registry_;
    std::unique_ptr<Canvas> canvas_ = Canvas::Make();
    FrameSettings frame_;
    std::optional<double> angle_;  // of the next beam, from the first redraw on
    float angleIncrement_;         // its sign is the direction of the sweep
    uint32_t debugLineCount_ = 0;
};

}  // namespace nimbrel
