/*
 * Splits the work of a frame into cheap checks and rarer painting. Update and Draw raise paintDue_
 * and queryDue_, and Draw acts on them: the query comes first, so that a paint in the same call
 * shows the new points. A frame with nothing due answers false.
 */
#include "map/main_gauge_c_drawable.h"

#include <utility>

#include "map/map_refresh.h"

namespace {

// Stores the new value, and answers whether it is another than before.
template <typename Value>
bool Change(Value& stored, Value now) {
    return std::exchange(stored, now) != now;
}

}  // namespace

MainGaugeCDrawable::MainGaugeCDrawable(const MapSources& sources) : sources_(sources) {}

void MainGaugeCDrawable::Update() {
    if (timer_.Fire(redrawInterval_)) paintDue_ = true;
}

bool MainGaugeCDrawable::Draw(IDrawParameters* parameters, DrawSize size, DeviceContext context,
                              HostImage) {
    if (!parameters) return false;
    return Guarded([&] {
        PropertyRegistry& registry = sources_.Registry;
        registry.Parameters().FetchDrawParameters(*parameters);
        redrawInterval_ = static_cast<float>(registry.Get(param::DrawTick));
        if (QueryWhenDue(size)) paintDue_ = true;
        if (Change(brightness_, registry.Get(param::Brightness))) paintDue_ = true;
        // Cleared before painting, so a paint that fails is not repeated until something makes one
        // due again.
        if (!std::exchange(paintDue_, false)) return false;

        painter_.SetScale(size, parameters->GetScaleX(), parameters->GetScaleY());
        return painter_.DrawMap(context, points_.Layers());
    });
}

bool MainGaugeCDrawable::QueryWhenDue(DrawSize size) {
    const PropertyRegistry& registry = sources_.Registry;
    // These checks stay separate because joining them with || could skip storing the refresh
    // count, and the next frame would take it for a new change.
    if (Change(size_, size)) queryDue_ = true;
    if (Change(refreshCount_, sources_.Refresh.Count())) queryDue_ = true;
    if (points_.IsOutdated(registry)) queryDue_ = true;

    // A query that cannot run yet stays due, so a change during loading is not lost.
    if (!queryDue_ || registry.Get(prop::NavigraphFinishedLoading) == 0 ||
        registry.Get(prop::MapPointQueriesEnabled) == 0) {
        return false;
    }
    queryDue_ = false;
    points_.QueryNearestPoints(registry, sources_.Database, sources_.Bitmaps);
    return true;
}
