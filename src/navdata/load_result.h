#pragma once

#include <cstdint>
#include <string>

// What "NavigraphLoadingPercent" shows, besides the numbers of the build steps.
constexpr int32_t kBuildDone = 95;
constexpr int32_t kDatabaseOpen = 100;
constexpr int32_t kCannotOpenDatabase = -1001;
constexpr int32_t kCycleNotPositive = -1003;
constexpr int32_t kCycleLineMissing = -1004;
constexpr int32_t kVersionLineMissing = -1005;
constexpr int32_t kCycleFileMissing = -1006;

// Why a load cannot go on. The text is both reported and shown to the gauges.
struct LoadFailure {
    int32_t Code;
    std::string Title;
    std::string Text;
};
