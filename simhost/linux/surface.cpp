/*
 * Hands out a surface whose device context is a Recording held in memory, so it has no pixels,
 * writes no PNG and ignores the requested size.
 */
#include "simhost/surface.h"

#include "platform/recording_canvas.h"

namespace {

class RecordingSurface final : public Surface {
public:
    DeviceContext Context() override { return &recording_; }
    std::optional<Bitmap> Pixels() const override { return std::nullopt; }
    void SavePng(const std::filesystem::path&) const override {}

private:
    Recording recording_;
};

}  // namespace

std::unique_ptr<Surface> Surface::Make(DrawSize) {
    return std::make_unique<RecordingSurface>();
}
