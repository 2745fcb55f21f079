/*
 * Checks text functions on strings whose characters take one or two bytes. The first tests convert
 * to and from wide text and show that cutting, trimming and replacing respect whole characters.
 * The rest cover comparing and searching, and TStringList with its comma and line forms.
 */
#include <gmock/gmock.h>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Routines.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/System.h"

namespace kv {
namespace {

using testing::ElementsAre;

TEST(Text, CrossesTheBorderToWindows) {
    // The narrow literals hold GBK bytes; the other expectations with Chinese text rely on this.
    EXPECT_STREQ("中", "\xD6\xD0");
    EXPECT_EQ(ToWide("a中"), L"a中");
    EXPECT_EQ(FromWide(L"a中"), "a中");
    EXPECT_EQ(ToUtf8("中"), "\xE4\xB8\xAD");
    // The question mark is genuine and must not be taken for the sign of a failed conversion.
    EXPECT_TRUE(FitsCodePage(L"a?中"));
    for (const wchar_t* lacking : {L"\U0001F600", L"\uD55C", L"\u00C0"}) EXPECT_FALSE(FitsCodePage(lacking));
}

TEST(Text, IsNeverCutInsideACharacter) {
    EXPECT_EQ(CharCount("a中文"), 3);
    // a and 中 take three bytes. The fourth would be half of 文, so it is left out.
    EXPECT_EQ(CutToBytes("a中文", 4), "a中");
    EXPECT_EQ(CutToBytes("中", 1), "");
    EXPECT_EQ(Trim("\t 中 文\r\n"), "中 文");
    // The first backslash is the second byte of a character and stays; only the real one is
    // replaced.
    EXPECT_EQ(StringReplace("\x81\\a\\", "\\", "/", {rfReplaceAll}), "\x81\\a/");
}

TEST(Routines, CompareSearchAndReplace) {
    EXPECT_EQ(CompareText("abc", "ABCD"), -1);
    EXPECT_EQ(CompareText("abd", "ABC"), 1);
    EXPECT_GT(CompareStr("中", "z"), 0);
    // Positions count from 1, and 0 means not found. A start beyond the end and an empty search
    // text also give 0.
    EXPECT_THAT((std::array{Pos("b", "abab"), PosEx("b", "abab", 3), PosEx("b", "abab", 9), Pos("", "a")}),
                ElementsAre(2, 4, 0, 0));
    // Without rfReplaceAll just the first match is replaced, and the inserted text is not searched
    // again.
    EXPECT_EQ(StringReplace("aAa", "a", "aa", {}), "aaAa");
    EXPECT_EQ(StringReplace("aAa", "a", "", {rfReplaceAll}), "A");
    EXPECT_EQ(StringReplace("aAb", "a", "x", {rfReplaceAll, rfIgnoreCase}), "xxb");
    EXPECT_THROW(StrToInt("1x"), EConvertError);
}

TEST(Strings, ReadCommaText) {
    // A space separates like a comma, but two commas in a row enclose an empty part. Doubled
    // quotes stand for one, and a missing closing quote ends with the text.
    const std::pair<StringView, TStringDynArray> cases[] = {
        {"", {}},
        {"a,b c", {"a", "b", "c"}},
        {" a , b ", {"a", "b"}},
        {",a,,b,", {"", "a", "", "b", ""}},
        {R"("a, b","say ""x""","")", {"a, b", R"(say "x")", ""}},
        {R"("open)", {"open"}},
        {"免税=1,不征税=2", {"免税=1", "不征税=2"}},
    };
    for (const auto& [text, parts] : cases) {
        TStringList list;
        list.SetCommaText(text);
        EXPECT_EQ(list.ToArray(), parts) << text;
    }
}

TEST(Strings, SplitLinesAndPairs) {
    TStringList list;
    // "\n\r" counts as two line ends, giving an empty second line, whereas "\r\n" counts as one.
    list.SetText("a=b=c\n\rplain\r\n\x81\x61");
    EXPECT_EQ(list.GetText(), "a=b=c\r\n\r\nplain\r\n\x81\x61\r\n");
    // The pair is split at the first "=", and a line without one has neither name nor value.
    EXPECT_THAT((std::array{list.NameAt(0), list.ValueAt(0), list.NameAt(2), list.ValueAt(2)}),
                ElementsAre("a", "b=c", "", ""));
    EXPECT_EQ(list.IndexOf("PLAIN"), 2);
    // Ignoring case must not change a second byte: 0x61 and 0x41 look like "a" and "A" but belong
    // to different characters.
    EXPECT_EQ(list.IndexOf("\x81\x41"), -1);
    EXPECT_THROW(list.Get(4), EListError);
}

}  // namespace
}  // namespace kv
