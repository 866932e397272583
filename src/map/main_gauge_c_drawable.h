#pragma once

#include <memory>

#include "host/host_object.h"
#include "host/tick_timer.h"
#include "map/gdi_plus_draw.h"
#include "map/map_sources.h"
#include "map/nearest_points.h"

// The element "navigraph". The host draws it in every frame; it decides when to query the nearest
// points again and when to paint.
class MainGaugeCDrawable final : public DeviceContextDrawable<MainGaugeCDrawable> {
public:
    explicit MainGaugeCDrawable(const MapSources& sources);

    void Update() override;
    bool Draw(IDrawParameters* parameters, DrawSize size, DeviceContext context,
              HostImage image) override;

private:
    // True when there was a query.
    bool QueryWhenDue(DrawSize size);

    MapSources sources_;
    std::unique_ptr<Canvas> canvas_ = Canvas::Make();
    GdiPlusDraw painter_{sources_, *canvas_};
    NearestPoints points_;

    TickTimer timer_;
    float redrawInterval_ = 18;
    bool paintDue_ = false;
    bool queryDue_ = true;

    // As of the last draw.
    DrawSize size_;
    int32_t brightness_ = 255;
    uint32_t refreshCount_ = 0;
};
