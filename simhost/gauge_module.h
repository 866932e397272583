#pragma once

#include <filesystem>

#include "host/module_exports.h"

// A gauge module as a host sees it.
struct GaugeModule {
    ModuleEntry Start = nullptr;
    ModuleEntry Stop = nullptr;
    PanelServiceTable* Panels = nullptr;
};

// Loads the library at `path`, which has no extension, for the rest of the process. Throws when
// that fails.
GaugeModule LoadGaugeModule(const std::filesystem::path& path);
