#include "tests/support/gauge_test.h"

using Dispatch = GaugeTest;

TEST_F(Dispatch, KeepsTextsVerbatimAndMarksOverlongOnes) {
    for (const std::string& text : {std::string("100%s%n"), std::string(255, 'x'), std::string()}) {
        Set("NavigraphDeleteKeyword", text);
        EXPECT_EQ(Text("NavigraphDeleteKeyword"), text);
    }
    Set("NavigraphDeleteKeyword", std::string(256, 'x'));
    EXPECT_EQ(Text("NavigraphDeleteKeyword"), "Buffer error: " + std::string(256, 'x'));
}
