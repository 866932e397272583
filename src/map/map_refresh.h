#pragma once

#include <cstdint>
#include <utility>

// Lets a gauge ask all maps for a new nearest-point query. The maps watch a counter, so nothing
// points at them and the host may release them whenever it likes.
class MapRefresh {
public:
    void Request() { requested_ = true; }

    // Passes a request on to the maps.
    void MarkDrawablesForUpdate() {
        if (std::exchange(requested_, false)) ++count_;
    }

    uint32_t Count() const { return count_; }

private:
    bool requested_ = false;
    uint32_t count_ = 0;
};
