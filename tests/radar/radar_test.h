#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/recording_canvas.h"
#include "simhost/element.h"
#include "tests/support/gauge_test.h"

// Nimbrel started, with one gauge that has placed a radar of 256 by 256 units.
class RadarTest : public testing::Test {
protected:
    RadarTest() { Start(); }

    void Start() {
        Host.StartModule(LinkedModule());
        Host.LoadAircraft();
        MainGauge.emplace(Host, "vellmeteo");
        Radar.emplace(*MainGauge, "meteo", DrawSize{256, 256});
        Radar->Set("SizeW", 256);
        Radar->Set("SizeH", 256);
    }

    // A second later, when a redraw is due.
    const Recording& Redraw() {
        Host.Frame(18);
        EXPECT_TRUE(Radar->Frame());
        return *static_cast<const Recording*>(Radar->Screen().Context());
    }

    Simulator Host;
    std::optional<Gauge> MainGauge;
    std::optional<Element> Radar;
};
