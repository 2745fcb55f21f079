#include "controls/base/KvCustomMaskEdit.h"

#include "platform/forms/Clipboard.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

const TStringDynArray kIncomplete{"不正确的输入值。请使用[空格]键来放弃修改"};

class MaskEdit : public FormTest {
protected:
    MaskEdit() {
        edit.SetEditMask("!0000-00-00;0;_");
        edit.SetFocus();
    }

    /// The edit text with the selection in brackets.
    String Shown() {
        WideString text = ToWide(edit.GetEditText());
        text.insert(edit.GetSelStart() + edit.GetSelLength(), L"]").insert(edit.GetSelStart(), L"[");
        return FromWide(text);
    }

    TKvCustomMaskEdit& edit = Add<TKvCustomMaskEdit>({10, 10, 210, 35});
    TKvCustomEdit& next = Add<TKvCustomEdit>({10, 50, 210, 75});
};

TEST_F(MaskEdit, IsFilledInByTyping) {
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(Shown(), "[_]___-__-__");
    TypeText("2020x01069");
    EXPECT_EQ(Shown(), "2020-01-06[]");
    EXPECT_EQ(edit.GetText(), "20200106");
    EXPECT_EQ(changes, 8);

    edit.SelectAll();
    TypeText("19-");
    EXPECT_EQ(Shown(), "19__-[_]_-__");
}

TEST_F(MaskEdit, TypingOverASelectionEmptiesItFirst) {
    const std::tuple<int, int, String, String> cases[] = {
        {0, 10, "x", "[_]___-__-__"},
        {0, 10, "-", "____-[_]_-__"},
        {5, 2, "x", "2020-[_]_-06"},
        {5, 2, "9", "2020-9[_]-06"},
    };
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    for (const auto& [start, length, typed, shown] : cases) {
        edit.SetText("20200106");
        edit.SetSelStart(start);
        edit.SetSelLength(length);
        changes = 0;
        TypeText(typed);
        EXPECT_EQ(Shown(), shown) << typed << " over " << length;
        EXPECT_EQ(changes, 1) << typed << " over " << length;
    }
}

TEST_F(MaskEdit, MovesAndDeletesByPositions) {
    struct Step {
        WORD Key;
        TShiftState Shift;
        String Expected;
    };
    edit.SetText("20200106");
    for (const auto& [key, shift, expected] : std::vector<Step>{
             {VK_END, {}, "2020-01-06[]"},
             {VK_BACK, {}, "2020-01-0[_]"},
             {VK_LEFT, {}, "2020-01-[0]_"},
             {VK_LEFT, {}, "2020-0[1]-0_"},
             {VK_UP, {}, "2020-0[1]-0_"},
             {VK_DELETE, {}, "2020-0[_]-0_"},
             {VK_LEFT, {ssShift}, "2020-[0_]-0_"},
             {VK_LEFT, {}, "2020-[0]_-0_"},
             {VK_END, {ssShift}, "2020-[0_-0_]"},
             {VK_HOME, {}, "[2]020-0_-0_"},
             {VK_BACK, {}, "[2]020-0_-0_"},
             {VK_RIGHT, {}, "2[0]20-0_-0_"},
             {VK_RIGHT, {ssShift}, "2[02]0-0_-0_"},
             {VK_DELETE, {ssShift}, "2[_]_0-0_-0_"},
         }) {
        PressKey(key, shift);
        EXPECT_EQ(Shown(), expected) << key;
    }
    EXPECT_EQ(ClipboardText(), L"02");
}

TEST_F(MaskEdit, PastesUnderTheMask) {
    SetClipboardText(L"2020x12");
    PressKey('V', {ssCtrl});
    EXPECT_EQ(Shown(), "2020-_1-2[_]");
    EXPECT_TRUE(edit.GetModified());

    edit.SelectAll();
    edit.SetReadOnly(true);
    PressKey(VK_INSERT, {ssShift});
    PressKey(VK_DELETE);
    TypeText("1");
    EXPECT_EQ(edit.GetEditText(), "2020-_1-2_");
}

TEST_F(MaskEdit, CannotBeLeftIncomplete) {
    TypeText("20200-06");
    for (const auto& leave : std::vector<std::function<void()>>{
             [] { PressKey(VK_RETURN); }, [] { PressKey(VK_TAB); }, [&] { Click(next); }}) {
        leave();
        EXPECT_EQ(TakeErrors(), kIncomplete);
        EXPECT_TRUE(edit.Focused());
        EXPECT_EQ(Shown(), "2020-0[_]-06");
    }
    TypeText("1");
    PressKey(VK_TAB);
    EXPECT_TRUE(next.Focused());
}

TEST_F(MaskEdit, TakesEscapeOnlyToUndo) {
    int escapes = 0;
    form->OnEscape = [&](TObject*) { ++escapes; };
    edit.SetText("20200106");
    TypeText("19");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(edit.GetText(), "20200106");
    EXPECT_EQ(escapes, 0);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(escapes, 1);

    // Coming back after a refused leave is no new entry: Escape still restores the text from before.
    PressKey(VK_HOME);
    PressKey(VK_DELETE);
    PressKey(VK_TAB);
    EXPECT_EQ(TakeErrors(), kIncomplete);
    ASSERT_TRUE(edit.Focused());
    PressKey(VK_ESCAPE);
    EXPECT_EQ(edit.GetEditText(), "2020-01-06");
    EXPECT_EQ(escapes, 1);
}

TEST_F(MaskEdit, KeepsItsValueUnderAnotherMask) {
    edit.SetText("20200106");
    edit.SetEditMask("0000年00月00日");
    EXPECT_EQ(edit.GetText(), "2020年01月06日");
    PressKey(VK_HOME);
    TypeText("19991");
    EXPECT_EQ(Shown(), "1999年1[1]月06日");

    edit.SetEditMask("");
    PressKey(VK_END);
    TypeText("中文abcdefg");
    EXPECT_EQ(edit.GetText(), "19991106中文abcdefg");
}

TEST_F(MaskEdit, RefusesAnIncompleteValueInDesignMode) {
    edit.SetDesigning(true);
    EXPECT_THROW(edit.SetText("2020"), EDBEditError);
}

}  // namespace
}  // namespace kv
