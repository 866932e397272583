#pragma once

#include <cstdint>

// The ARINC 424 path terminators. The numbers are those of the database.
enum class LegCode : int32_t {
    AF = 1,  // DME arc to a fix
    CA,      // course to an altitude
    CD,      // course to a DME distance
    CI,      // course to intercept the next leg
    CF,      // course to a fix
    CR,      // course to a radial
    DF,      // direct to a fix
    FA,      // from a fix to an altitude
    FC,      // from a fix for a distance
    FD,      // from a fix to a DME distance
    FM,      // from a fix to a manual termination
    IF,      // initial fix
    PI,      // procedure turn
    RF,      // radius to a fix
    TF,      // track to a fix
    VA,      // heading to an altitude
    VD,      // heading to a DME distance
    VI,      // heading to intercept the next leg
    VM,      // heading to a manual termination
    VR,      // heading to a radial
    HF,      // hold for one circuit
    HA,      // hold to an altitude
    HM,      // hold to a manual termination
};

constexpr int32_t kLegCodeCount = static_cast<int32_t>(LegCode::HM);
