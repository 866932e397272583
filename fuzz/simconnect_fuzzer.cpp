// Feeds Nimbrel a sequence of SimConnect messages, and sweeps the picture after each. In the input
// a message is its length in two bytes, a byte each for the zoom and the tilt, and then its own.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzzed_host.h"
#include "radar/weather_radar_state.h"
#include "simhost/element.h"
#include "tests/support/gauge_test.h"

using nimbrel::WeatherRadarState;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WeatherRadarState::DestroyInstance();
    Simulator host;
    host.StartModule(LinkedModule());
    host.LoadAircraft();
    Gauge gauge(host, "vellmeteo");
    Element radar(gauge, "meteo", {256, 256});
    radar.Set("DrawTick", 0);
    radar.Set("ScansPerFrame", 1);

    constexpr size_t kPrefixBytes = 4;
    for (std::span rest(data, size); rest.size() >= kPrefixBytes;) {
        const size_t length = std::min<size_t>(rest[0] | rest[1] << 8, rest.size() - kPrefixBytes);
        radar.Set("Zoom", static_cast<int8_t>(rest[2]));
        radar.Set("Tilt", static_cast<int8_t>(rest[3]));
        radar.Frame();

        // A block of its own, so that a read beyond the message is one beyond an allocation.
        const auto bytes = rest.subspan(kPrefixBytes, length);
        const std::vector message(bytes.begin(), bytes.end());
        WeatherRadarState::DispatchProc(message.data(), static_cast<uint32_t>(length), nullptr);
        rest = rest.subspan(kPrefixBytes + length);
    }
    radar.Frame();
    CheckNoExceptionWasCaught();
    return 0;
}
