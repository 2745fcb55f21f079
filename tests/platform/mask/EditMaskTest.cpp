/*
 * Checks input masks from parsing to typing. ParseMask turns a mask string into a TEditMask, and
 * free functions then format, pad, strip and check text against it. Typing and pasting take a
 * TMaskedText, which is text with a cursor, and hand back a new one, so a test feeds the result of
 * one key into the next call. Sizes and positions count bytes, so a Chinese character takes two
 * positions and must fit or go as a whole.
 */
#include "platform/mask/EditMask.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The leading "!" fills from the right, so "106" becomes "____-_1-06". The 0 leaves the literals
// out of the saved value, and the last part is the blank.
constexpr auto kDate = "!0000-00-00;0;_";

struct Case {
    String Mask, Input, Expected;
};

/// The text with a bar at the cursor.
String Shown(TMaskedText state) {
    return state.Text.insert(state.Cursor, "|");
}

TMaskedText Empty(const TEditMask& mask) {
    // The range from 0 to 0 is empty, so nothing is blanked and the call just gives the formatted
    // blanks a cursor.
    return BlankPositions(mask, FormatMaskText(mask, "", mask.Blank), 0, 0);
}

TEST(EditMask, ReadsItsThreeParts) {
    // The escaped semicolon is a literal and does not end the first part, so the size is 2 + 1 + 2
    // = 5.
    const TEditMask plain = ParseMask("00\\;00");
    EXPECT_EQ(plain.Size(), 5);
    EXPECT_TRUE(plain.SaveLiterals);
    EXPECT_EQ(plain.Blank, '_');

    // "!", ">" and "<" take no position, which leaves the four letters.
    const TEditMask full = ParseMask("!>LL<ll;0;*");
    EXPECT_EQ(full.Size(), 4);
    EXPECT_FALSE(full.SaveLiterals);
    EXPECT_EQ(full.Blank, '*');
}

TEST(EditMask, FormatsAValue) {
    // A space in the value leaves its position blank. In "!CCC" the three bytes are filled from
    // the right: 文 takes two, and 中 does not fit into the one left.
    for (const auto& [mask, value, expected] : std::vector<Case>{
             {kDate, "", "____-__-__"},
             {kDate, "20200106", "2020-01-06"},
             {kDate, "106", "____-_1-06"},
             {"00/00_00:00", "1 3", "1_-3_ __:__"},
             {"\\A00", "12345", "A12"},
             {"0000年00月", "202001", "2020年01月"},
             {"CCC-C", "中文", "中_-_"},
             {"!CCC", "中文", "_文"},
         })
        EXPECT_EQ(FormatMaskText(ParseMask(mask), value, '_'), expected) << mask << " " << value;
}

TEST(EditMask, PadsThePartsBetweenLiterals) {
    // A literal in the input ends its part early and the rest is padded, in front if the mask
    // starts with "!". What is too long for its part is dropped, so "123-456" gives "12-45".
    for (const auto& [mask, value, expected] : std::vector<Case>{
             {"(000)000-00", "(12)3-45", "(12_)3__-45"},
             {"!000-00", "1-2", "__1-_2"},
             {"00-00", "1234", "12-34"},
             {"00-00", "123-456", "12-45"},
             {"CC-CC", "a--cd", "a--cd"},
             {"0000年00月", "20年1月", "20__年1_月"},
         })
        EXPECT_EQ(PadInputLiterals(ParseMask(mask), value), expected) << mask << " " << value;
}

TEST(EditMask, RemovesItsFormat) {
    // Blanks at the open end are dropped while those inside become spaces, so "_1_-2__" gives " 1
    // 2".
    for (const auto& [mask, text, expected] : std::vector<Case>{
             {kDate, "____-__-__", ""},
             {kDate, "__20-_1-0_", "20 10 "},
             {"000-000", "_1_-2__", " 1 2"},
             {"CCCC", "乢__", "乢"},  // its second byte is the blank's
         })
        EXPECT_EQ(RemoveMaskFormat(ParseMask(mask), text), expected) << mask << " " << text;
}

TEST(EditMask, FindsTheFirstMissingInput) {
    EXPECT_EQ(FirstMissingInput(ParseMask(kDate), "2020-0_-06"), 6);
    EXPECT_EQ(FirstMissingInput(ParseMask(kDate), "2020-01-06"), std::nullopt);
    EXPECT_EQ(FirstMissingInput(ParseMask("9#lacC"), "_____ "), std::nullopt);
    // C accepts a blank but A does not, so the answer is position 1, counted from 0.
    EXPECT_EQ(FirstMissingInput(ParseMask("CA"), "  "), 1);
}

TEST(EditMask, TakesTypedCharactersThatSuit) {
    // A typed literal moves on to the next part. A key that does not suit is skipped, as is a
    // character with too few bytes left before the end or the next literal.
    for (const auto& [text, keys, expected] : std::vector<Case>{
             {kDate, "2020010699", "2020-01-06|"},
             {kDate, "2020-01-06", "2020-01-06|"},
             {kDate, "20-x1", "20__-1|_-__"},
             {"###9", "+ -+", "+ -|_"},
             {">LL<AA<>cc", "1abC1dE", "ABc1dE|"},
             {"(00)", "1", "(1|_)"},
             {"CCC", "中文x", "中x|"},
             {"C0", "中", "|__"},
             {"00年00", "1年2", "1_年2|_"},
         }) {
        const TEditMask mask = ParseMask(text);
        TMaskedText state = Empty(mask);
        // A refused key gives an empty result, and value_or then keeps the state from before it.
        for (const wchar_t key : ToWide(keys)) state = TypeCharacter(mask, state, key).value_or(state);
        EXPECT_EQ(Shown(state), expected) << text << " " << keys;
    }
}

TEST(EditMask, TakesPastedText) {
    // Unlike a typed key, a pasted character that does not suit uses up its position: the x in
    // "2020x12" leaves a blank before the 1.
    for (const auto& [text, pasted, expected] : std::vector<Case>{
             {kDate, "2020-01-06 12:00", "2020-01-06|"},
             {kDate, "20200106", "2020-01-06|"},
             {kDate, "2020x12", "2020-_1-2|_"},
             {"0000年00月", "2020年01月", "2020年01月|"},
         }) {
        const TEditMask mask = ParseMask(text);
        EXPECT_EQ(Shown(PasteText(mask, Empty(mask), ToWide(pasted))), expected) << text << " " << pasted;
    }
}

TEST(EditMask, NeverLeavesHalfACharacter) {
    const TEditMask mask = ParseMask("CCCC");
    EXPECT_EQ(TypeCharacter(mask, {"中文", 0}, L'a')->Text, "a_文");
    // 中 needs bytes 0 and 1, and byte 1 is the first half of 文, so the other half is blanked too.
    EXPECT_EQ(TypeCharacter(mask, {"a文b", 0}, L'中')->Text, "中_b");
    // The range holds just the second byte of 中, yet both its bytes are blanked.
    EXPECT_EQ(BlankPositions(mask, "中文", 1, 2).Text, "__文");
}

}  // namespace
}  // namespace kv
