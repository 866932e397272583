/*
 * Checks how the gauge and panel callbacks answer at their edges: overlong texts, unknown ids and
 * names, values of the wrong kind and null pointers. A refused call returns false or null, and the
 * tests then look at what it left in the output variables and in the stored properties. The last
 * two tests cover a text that is fed back to its own property and the cost of storing a number.
 */
#include "tests/support/allocation_counter.h"
#include "tests/support/gauge_test.h"

using Dispatch = GaugeTest;

TEST_F(Dispatch, KeepsTextsVerbatimAndMarksOverlongOnes) {
    // 255 characters still come back unchanged; with 256 the answer gains a prefix.
    for (const std::string& text : {std::string("100%s%n"), std::string(255, 'x'), std::string()}) {
        Set("NavigraphDeleteKeyword", text);
        EXPECT_EQ(Text("NavigraphDeleteKeyword"), text);
    }
    Set("NavigraphDeleteKeyword", std::string(256, 'x'));
    EXPECT_EQ(Text("NavigraphDeleteKeyword"), "Buffer error: " + std::string(256, 'x'));
}

TEST_F(Dispatch, RefusesUnknownIdsWrongKindsAndNullPointers) {
    IGaugeCCallback& gauge = MainGauge->Callback();
    const int32_t numberId = MainGauge->Id("Brightness");
    const int32_t textId = MainGauge->Id("IcaoSearchStartCursor");
    double number = 7;
    const char* text = "untouched";

    // Id 1 belongs to the element "navigraph", as the panel test shows, so an id can be known to
    // the panel and still be no property.
    for (const int32_t id : {INT32_MIN, -1, 0, 1, 492, INT32_MAX}) {
        EXPECT_FALSE(gauge.GetPropertyNumber(id, &number) || gauge.GetPropertyText(id, &text) ||
                     gauge.SetPropertyNumber(id, 1) || gauge.SetPropertyText(id, "x"))
            << id;
    }
    EXPECT_FALSE(gauge.GetPropertyNumber(textId, &number) || gauge.SetPropertyNumber(textId, 1));
    EXPECT_FALSE(gauge.GetPropertyText(numberId, &text) || gauge.SetPropertyText(numberId, "x"));
    EXPECT_FALSE(gauge.GetPropertyNumber(numberId, nullptr));
    EXPECT_FALSE(gauge.GetPropertyText(textId, nullptr) || gauge.SetPropertyText(textId, nullptr));

    // The refused calls must have changed neither the caller's variables nor the stored values.
    EXPECT_EQ(number, 7);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(Number("Brightness"), 255);
    EXPECT_EQ(Text("IcaoSearchStartCursor"), "AVNW");
}

TEST_F(Dispatch, PanelKnowsExactNamesOnly) {
    IPanelCCallback& panel = *Host.Panel("vellmora");
    int32_t answer = 77;
    for (const char* name :
         {"brightness", "CompositionMode", "", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(panel.ConvertStringToProperty(name, &answer));
        EXPECT_EQ(panel.QueryInterface(name), nullptr);
    }
    EXPECT_EQ(answer, 77);
    EXPECT_EQ(panel.QueryInterface("vellmora2"), nullptr);
    EXPECT_FALSE(panel.ConvertStringToProperty("Brightness", nullptr));
    // Id 2 is a valid number property, which the allocation test writes and reads, so only the
    // null pointer can cause the refusal.
    EXPECT_FALSE(panel.ConvertPropertyToString(2, nullptr) || panel.GetPropertyUnits(2, nullptr));
    EXPECT_FALSE(panel.GetPropertyUnits(492, &answer));
    // Unlike ConvertStringToProperty, which left the 77 alone, a failed GetPropertyUnits
    // overwrites the answer.
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(MainGauge->Id("navigraph"), 1);
}

TEST_F(Dispatch, AcceptsItsOwnAnswerAsAValue) {
    IGaugeCCallback& gauge = MainGauge->Callback();
    const int32_t id = MainGauge->Id("NavigraphErrorKeyword");
    const char* text = nullptr;
    ASSERT_TRUE(gauge.GetPropertyText(id, &text));
    // The pointer may lead into the gauge's own storage, so the setter must not destroy its source
    // before it has copied it.
    ASSERT_TRUE(gauge.SetPropertyText(id, text + 8));
    EXPECT_EQ(Text("NavigraphErrorKeyword"), "ENTRY");
}

TEST_F(Dispatch, StoredNumbersCostNoAllocation) {
    IGaugeCCallback& gauge = MainGauge->Callback();
    double number = 0;
    const auto writeAndRead = [&] {
        gauge.SetPropertyNumber(2, 3.5);
        gauge.GetPropertyNumber(2, &number);
    };
    EXPECT_EQ(CountAllocations(writeAndRead), 0);
    EXPECT_EQ(number, 3.5);
    // Shows that the counter does count; without this the zero above would prove nothing.
    EXPECT_GT(CountAllocations([&] { Gauge{Host}; }), 0);
}
