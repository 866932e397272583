/*
 * Decides when the sweep moves on: Update counts ticks and marks a redraw as due, while Draw
 * fetches the parameters on each call but paints only when the mark is set.
 */
#include "radar/main_gauge_c_drawable.h"

#include <cmath>
#include <utility>

#include "platform/numbers.h"

namespace nimbrel {

// The renderer keeps a reference into the registry, so registry_ must stay declared before
// renderer_: it is then filled first and destroyed last.
MainGaugeCDrawable::MainGaugeCDrawable(std::shared_ptr<PropertyRegistry> registry)
    : registry_(std::move(registry)), renderer_(*registry_) {}

void MainGaugeCDrawable::Update() {
    ++updateCount_;
    if (timer_.Fire(redrawTicks_)) redrawDue_ = true;
}

bool MainGaugeCDrawable::Draw(IDrawParameters* parameters, DrawSize size, DeviceContext context,
                              HostImage) {
    if (!parameters) return false;
    return Guarded([&] {
        FetchParameters(*parameters, size);
        const int32_t brightness = registry_->Get(param::Brightness);
        if (std::exchange(brightness_, brightness) != brightness) redrawDue_ = true;
        redrawTicks_ = static_cast<float>(registry_->Get(param::DrawTick));

        renderer_.SetAngleIncrement(registry_->Get(param::AngleIncrement));
        renderer_.SetScale(parameters->GetScaleX(), parameters->GetScaleY());
        // The mark is cleared even if DrawRadar fails, so the next attempt waits for the timer or
        // a new brightness.
        return std::exchange(redrawDue_, false) && renderer_.DrawRadar(context, updateCount_);
    });
}

// What is set here stands unless the gauge sets the parameter itself.
void MainGaugeCDrawable::FetchParameters(IDrawParameters& host, DrawSize size) {
    const DrawSize half = {size.Width / 2, size.Height / 2};
    // In the gauge's own units: a width of 512 at scale 2 gives 256 / 2 = 128.
    registry_->Set(param::CenterX, half.Width / host.GetScaleX());
    registry_->Set(param::CenterY, half.Height / host.GetScaleY());
    registry_->Set(param::Brightness, ToInt32(std::floor(registry_->Brightness() + 0.5)));
    // Has to come last, or the defaults above would overwrite the gauge's own values.
    registry_->Parameters().FetchDrawParameters(host);
}

}  // namespace nimbrel
