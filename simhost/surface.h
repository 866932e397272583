#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "host/unconfirmed_layouts.h"
#include "platform/bitmap.h"

// What an element draws on: at first black. On Linux it is a Recording, which has no pixels.
class Surface {
public:
    static std::unique_ptr<Surface> Make(DrawSize size);
    virtual ~Surface() = default;

    virtual DeviceContext Context() = 0;

    // All opaque.
    virtual std::optional<Bitmap> Pixels() const = 0;

    // Does nothing without pixels, and throws when the file cannot be written.
    virtual void SavePng(const std::filesystem::path& file) const = 0;
};
