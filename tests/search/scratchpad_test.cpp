/*
 * Checks the scratchpad, a text buffer with a cursor and a size limit that gauges edit through
 * properties. Writing a property makes an edit, and reading one gives the text, a number or a
 * state; reading a flush property also empties the buffer. The buffer is shared between gauges.
 */
#include <cmath>

#include "tests/support/gauge_test.h"

namespace {

using ScratchpadTest = GaugeTest;

TEST_F(ScratchpadTest, EditsHeedTheCursorAndTheLimit) {
    struct Case {
        const char* Text;
        int Cursor;
        const char* Edit;
        const char* Input;
        const char* NewText;
        int NewCursor;
    };
    // The limit of 5 is checked before an edit, not after: "ABCD" may grow to nine characters,
    // while "ABCDE" takes only a backspace. AddString works at the end whatever the cursor,
    // SetCharacter inserts one character at it, and ReplaceCharacter overwrites as many as it is
    // given. For the latter \xFF cuts the text off at the cursor.
    const Case cases[] = {
        {"ABCD", 1, "AddString", "12345", "ABCD12345", 1},
        {"ABCDE", 1, "AddString", "1", "ABCDE", 1},
        {"ABCDE", 5, "AddString", "\b", "ABCD", 5},
        {"", 0, "AddString", "\b", "", 0},
        {"A", 0, "AddString", "\t", "A", 0},
        {"A", 0, "AddString", "\nB", "A\nB", 0},
        {"", 0, "AddString", "1.5.", "1.5", 0},
        {"5", 0, "AddString", ".", "5.", 0},
        {"", 0, "AddString", "A.", "A.", 0},
        {"ABCD", 0, "SetString", "1234567", "1234567", 0},
        {"ABCDE", 0, "SetString", "", "ABCDE", 0},
        {"AB", 0, "SetString", "\b", "AB", 0},
        {"AC", 1, "SetCharacter", "B", "ABC", 2},
        {"ABCD", 4, "SetCharacter", "E", "ABCDE", 4},
        {"ABCD", 0, "SetCharacter", "XY", "ABCD", 0},
        {"ABC", 3, "SetCharacter", "\b", "AB", 2},
        {"ABC", 1, "SetCharacter", "\b", "AC", 0},
        {"ABC", 1, "SetCharacter", "\n", "ABC", 1},
        {"ABCD", 1, "ReplaceCharacter", "XY", "AXYD", 1},
        {"ABCD", 3, "ReplaceCharacter", "XY", "ABCXY", 3},
        {"ABCD", 4, "ReplaceCharacter", "XY", "ABCD", 4},
        {"ABCDE", 0, "ReplaceCharacter", "XY", "ABCDE", 0},
        {"ABCD", 1, "ReplaceCharacter", "\xFF", "A", 1},
        {"ABCD", 1, "ReplaceCharacter", "\b", "ABCD", 1},
    };
    Set("ScratchpadMaxBufferSize", 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Text << " at " << c.Cursor << ": " << c.Edit << " "
                                        << testing::PrintToString(std::string(c.Input)));
        // Reading this empties the buffer. Otherwise a full text from the case before would make
        // ScratchpadSetString refuse the new one.
        Text("ScratchpadFlushString");
        Set("ScratchpadSetString", c.Text);
        // Follows the text, because the index is held to the text's length.
        Set("ScratchpadCharacterIndex", c.Cursor);
        const std::string edit = std::string("Scratchpad") + c.Edit;
        Set(edit, c.Input);
        EXPECT_EQ(Text("ScratchpadGetStringBuffer"), c.NewText);
        EXPECT_EQ(Number("ScratchpadCharacterIndex"), c.NewCursor);
        EXPECT_EQ(Text(edit), "");
    }
}

TEST_F(ScratchpadTest, CursorStaysWithinReach) {
    Set("ScratchpadSetString", "ABC\xE9");
    const auto moveTo = [&](double index) {
        Set("ScratchpadCharacterIndex", index);
        return Number("ScratchpadCharacterIndex");
    };
    // 2.5 rounds up to 3, where \xE9 stands; as a signed character that is 233 - 256 = -23. An
    // index of 40 stops at 4, the end, where there is no character and -1 is read.
    EXPECT_EQ(moveTo(2.5), 3);
    EXPECT_EQ(Number("ScratchpadGetCharacter"), -23);
    EXPECT_EQ(moveTo(NAN), 0);
    EXPECT_EQ(moveTo(40), 4);
    EXPECT_EQ(Number("ScratchpadGetCharacter"), -1);

    // A flush leaves the cursor past the end.
    Text("ScratchpadFlushString");
    Set("ScratchpadSetCharacter", "X");
    Set("ScratchpadReplaceCharacter", "Y");
    Set("ScratchpadReplaceCharacter", "\xFF");
    EXPECT_EQ(Text("ScratchpadGetStringBuffer"), "XY");

    // With a negative limit the cursor can only be at 0.
    Set("ScratchpadMaxBufferSize", -5);
    EXPECT_EQ(moveTo(1), 0);
}

TEST_F(ScratchpadTest, ReadsAndFlushesNumbers) {
    Set("ScratchpadSetFloat", 1.23456);
    EXPECT_EQ(Number("ScratchpadSetFloat"), 0);
    EXPECT_EQ(Number("ScratchpadIsNumber"), 1);
    EXPECT_EQ(Number("ScratchpadGetIntBuffer"), 1);
    // The number is stored as text with three decimals.
    EXPECT_EQ(Number("ScratchpadGetFloatBuffer"), 1.235);
    // 31 digits, a point and three decimals. That is too long, so the old number stays.
    Set("ScratchpadSetFloat", 1e30);  // 35 characters
    EXPECT_EQ(Number("ScratchpadFlushFloat"), 1.235);
    EXPECT_EQ(Number("ScratchpadGetCharacterCount"), 0);

    // Written by another gauge and read by this one. FlushInt takes the leading digits although
    // the text as a whole is no number.
    Gauge(Host).Set("ScratchpadAddString", "12AB");
    EXPECT_EQ(Number("ScratchpadIsNumber"), 0);
    EXPECT_EQ(Number("ScratchpadFlushInt"), 12);
    EXPECT_EQ(Text("ScratchpadFlushString"), "");
}

}  // namespace
