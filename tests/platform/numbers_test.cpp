/*
 * Pins down how numbers are converted, parsed and formatted at the edges of their ranges and on
 * malformed text.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Numbers, ConversionsAreDefinedForEveryDouble) {
    for (const double value : {double{NAN}, HUGE_VAL, -HUGE_VAL, 2147483648.0, -3e9, 1e300}) {
        EXPECT_EQ(ToInt32(value), INT32_MIN) << value;
    }
    // The fraction is cut off before the range matters, so this value still fits, while 2147483648
    // above does not.
    EXPECT_EQ(ToInt32(2147483647.9), INT32_MAX);
    EXPECT_EQ(ToInt32(-700.7), -700);
    EXPECT_EQ(ToInt64(0x1p63), INT64_MIN);
    EXPECT_EQ(ToIndex(-1), 0);
    EXPECT_EQ(ToIndex(-1.6), -1);
}

TEST(Numbers, ParsingReadsTheStartOfAField) {
    // NANCY and INFRA begin like the "nan" and "inf" that strtod accepts, yet must read as 0.
    // ParseInt stops at the exponent, so "2e3" is 2 for it.
    const struct {
        const char* Text;
        int32_t Integer;
        double Real;
    } cases[] = {
        {"305.0", 305, 305},
        {" 04.3", 4, 4.3},
        {"+7x", 7, 7},
        {"-.5", 0, -0.5},
        {"2e3", 2, 2000},
        {"", 0, 0},
        {" ", 0, 0},
        {"--1", 0, 0},
        {"NANCY", 0, 0},
        {"INFRA", 0, 0},
        {"1e999", 1, HUGE_VAL},
        {"1e-999", 1, 0},
        {"-99999999999", INT32_MIN, -99999999999.0},
    };
    for (const auto& [text, integer, real] : cases) {
        EXPECT_EQ(ParseInt(text), integer) << text;
        EXPECT_EQ(ParseDouble(text), real) << text;
    }
}

TEST(Numbers, IsNumberWantsTheWholeText) {
    for (const char* text : {"12", "-1.5", "+3e-4", "7E2"}) {
        EXPECT_TRUE(IsNumber(text)) << text;
    }
    for (const char* text : {"", "1.", ".5", "1.2.3", "12a", "1e", " 1", "1 ", "-"}) {
        EXPECT_FALSE(IsNumber(text)) << text;
    }
}

TEST(Numbers, FormatsAsPrintfDoes) {
    EXPECT_EQ(FormatGeneral(250), "250");
    EXPECT_EQ(FormatGeneral(-9999999), "-1e+07");
    EXPECT_EQ(FormatFixed(-0.5), "-0.500000");
    // A sign, 309 digits, then the point and six decimals make 317 characters.
    EXPECT_EQ(FormatFixed(-1.7e308).size(), 1 + 309 + 7);
}
