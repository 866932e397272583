/*
 * Loads a module's library and collects its start and stop entries from the `Linkage` export and
 * its panel table from `Panels`.
 */
#include "simhost/gauge_module.h"

#include "simhost/shared_library.h"

GaugeModule LoadGaugeModule(const std::filesystem::path& path) {
    const SharedLibrary library(path);
    const auto* linkage = static_cast<const LinkageRecord*>(library.Find("Linkage"));
    return {.Start = linkage->Start,
            .Stop = linkage->Stop,
            .Panels = static_cast<PanelServiceTable*>(library.Find("Panels"))};
}
