/*
 * Calls the radar gauge through the host's callback interface and checks names, ids, property
 * values and declared drawing parameters. Properties and parameters are numbered separately, both
 * from 1, and the numbers go on after a restart of the module. The last test therefore depends on
 * how many of each a single start registers.
 */
#include "tests/radar/radar_test.h"

namespace {

using CallbacksTest = RadarTest;

// As "name id type".
struct Declarations final : ICreateParameters {
    bool Declare(const char* name, int32_t id, ParameterType type) override {
        Text += std::string(name) + ' ' + std::to_string(id) + ' ' +
                std::to_string(static_cast<int>(type)) + ", ";
        return true;
    }

    std::string Text;
};

TEST_F(CallbacksTest, TranslatesNamesAndIds) {
    IPanelCCallback& panel = *Host.Panel("vellmeteo");
    EXPECT_EQ(panel.QueryInterface("VELLMETEO"), &panel);
    EXPECT_EQ(panel.QueryInterface("vellmora"), nullptr);

    char name[32];
    // The call takes the address of this pointer, which leads to the array above, so the text it
    // writes can be read back from name.
    char* buffer = name;
    int32_t id = 0;
    for (const char* property : {"meteo", "brightness", "mouseRelPosX", "mouseRelPosY"}) {
        // The ids follow the order of this list, from 1 to 4, which makes 5 the first unknown one
        // below.
        EXPECT_EQ(MainGauge->Id(property), ++id);
        ASSERT_TRUE(panel.ConvertPropertyToString(id, &buffer));
        EXPECT_STREQ(name, property);
    }
    EXPECT_FALSE(panel.ConvertPropertyToString(5, &buffer));
    EXPECT_FALSE(panel.ConvertStringToProperty("Brightness", &id));
    EXPECT_FALSE(panel.ConvertStringToProperty(nullptr, &id));

    // The 7 is a marker: a known property leaves it as it was, an unknown one overwrites it with
    // -1.
    int32_t units = 7;
    EXPECT_TRUE(panel.GetPropertyUnits(1, &units));
    EXPECT_EQ(units, 7);
    EXPECT_FALSE(panel.GetPropertyUnits(99, &units));
    EXPECT_EQ(units, -1);
}

TEST_F(CallbacksTest, KeepsNumbersForAllGaugesAndRefusesTheRest) {
    EXPECT_EQ(MainGauge->Number("brightness"), 255);
    MainGauge->Set("mouseRelPosY", 12.5);
    Host.LoadAircraft();
    // The value was set through the gauge from before the load and is read through the one found
    // after it, so it does not live in a single gauge.
    EXPECT_EQ(Gauge(Host, "vellmeteo").Number("mouseRelPosY"), 12.5);

    // "meteo" takes and gives no number, and "brightness" no text. A null destination is refused
    // with false.
    EXPECT_ANY_THROW(MainGauge->Set("meteo", 1));
    EXPECT_ANY_THROW(MainGauge->Number("meteo"));
    EXPECT_ANY_THROW(MainGauge->Set("brightness", "dim"));
    EXPECT_ANY_THROW(MainGauge->Text("brightness"));
    EXPECT_FALSE(MainGauge->Callback().GetPropertyNumber(2, nullptr));
}

TEST_F(CallbacksTest, DeclaresTheParametersInNameOrderWhateverTheId) {
    Declarations declared;
    EXPECT_EQ(MainGauge->Callback().CreateGaugeCDrawable(2, &declared), nullptr);
    // The first entry means AngleFactor with id 16 and type 2. The ids run from 1 to 31 without a
    // gap, but the order is that of the names.
    EXPECT_EQ(declared.Text,
              "AngleFactor 16 2, AngleIncrement 21 2, AntiAlias 3 3, BlackColor 26 3, "
              "BoxHeight 9 2, BoxWidth 8 2, Brightness 2 3, CenterX 4 2, CenterY 5 2, "
              "ClearEdgesOffset 29 2, DebugMode 19 3, DrawTick 18 2, FixedResolution 6 3, "
              "Font 7 4, GreenColor 22 3, Heading 1 2, MagentaColor 25 3, MaxAngle 14 2, "
              "MinAngle 15 2, PenSize 27 2, RedColor 24 3, ScansPerFrame 17 3, SizeH 13 2, "
              "SizeW 12 2, TestFloat 30 2, TestString 31 4, Tilt 28 3, X 10 2, Y 11 2, "
              "YellowColor 23 3, Zoom 20 3, ");
}

TEST_F(CallbacksTest, OnlyARestartMakesANewRegistryWhoseIdsGoOn) {
    MainGauge->Set("brightness", 10);
    // Starting the module again without a stop keeps the registry, and with it the value 10.
    Host.StartModule(LinkedModule());
    EXPECT_EQ(Gauge(Host, "vellmeteo").Number("brightness"), 10);

    Host.StopModules();
    EXPECT_EQ(Host.Panel("vellmeteo"), nullptr);
    Redraw();  // the host still holds the old element

    Start();
    // The first start used ids 1 to 4, so the first property now gets 5. Likewise Heading, once
    // parameter 1 of 31, becomes 32. Values begin anew, with brightness at 255.
    EXPECT_EQ(MainGauge->Id("meteo"), 5);
    EXPECT_EQ(MainGauge->Number("brightness"), 255);
    Declarations declared;
    MainGauge->Callback().CreateGaugeCDrawable(1, &declared);
    EXPECT_THAT(declared.Text, testing::HasSubstr("Heading 32 2"));
}

}  // namespace
