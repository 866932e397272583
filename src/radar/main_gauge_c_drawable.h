#pragma once

#include <memory>

#include "host/host_object.h"
#include "host/tick_timer.h"
#include "radar/gdi_plus_draw.h"
#include "radar/property_registry.h"

namespace nimbrel {

// One placed "meteo" element. It moves the sweep on every DrawTick ticks, and at once when the
// brightness changes.
class MainGaugeCDrawable final : public DeviceContextDrawable<MainGaugeCDrawable> {
public:
    explicit MainGaugeCDrawable(std::shared_ptr<PropertyRegistry> registry);

    void Update() override;
    bool Draw(IDrawParameters* parameters, DrawSize size, DeviceContext context,
              HostImage image) override;

private:
    void FetchParameters(IDrawParameters& host, DrawSize size);

    std::shared_ptr<PropertyRegistry> registry_;
    GdiPlusDraw renderer_;
    TickTimer timer_;
    float redrawTicks_ = 0;
    bool redrawDue_ = false;
    int32_t brightness_ = 255;
    uint32_t updateCount_ = 0;
};

}  // namespace nimbrel
