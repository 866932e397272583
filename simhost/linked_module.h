#pragma once

#include "simhost/gauge_module.h"

// The module that this program is linked with.
inline GaugeModule LinkedModule() {
    return {.Start = DLLStart, .Stop = DLLStop, .Panels = &Panels};
}
