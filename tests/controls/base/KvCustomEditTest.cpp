#include "controls/base/KvCustomEdit.h"

#include "controls/base/KvCustomMemo.h"
#include "platform/forms/Clipboard.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

/// Runs with a plain edit and with a password edit, whose windows are of different kinds.
class Edit : public FormTest, public testing::WithParamInterface<wchar_t> {
protected:
    Edit() {
        edit.SetPasswordChar(GetParam());
        edit.OnChange = [this](TObject*) { ++changes; };
        edit.SetFocus();
    }

    TKvCustomEdit& edit = Add<TKvCustomEdit>({10, 10, 210, 35});
    int changes = 0;
};

INSTANTIATE_TEST_SUITE_P(, Edit, testing::Values(L'\0', L'*'),
                         [](const auto& test) { return test.param ? "Password" : "Plain"; });

TEST_P(Edit, TakesTypedAndPastedChinese) {
    TypeText("增值税a");
    SetClipboardText(L"发票镕");
    PressKey('V', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "增值税a发票镕");
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(edit.GetModified());
}

TEST_P(Edit, RefusesWhatTheCodePageLacks) {
    TypeText(L"a한😀b");
    SetClipboardText(L"c한d");
    PressKey('V', {ssCtrl});
    PressKey(VK_INSERT, {ssShift});
    EXPECT_EQ(edit.GetText(), "abcdcd");
}

TEST_P(Edit, NeverTakesALineBreak) {
    TypeText("a");
    PressKey(VK_RETURN);
    PressKey(VK_RETURN, {ssCtrl});
    SetClipboardText(L"b\r\nc");
    PressKey('V', {ssCtrl});
    SetClipboardText(L"d\ne");
    PressKey(VK_INSERT, {ssShift});
    EXPECT_EQ(edit.GetText(), "abd");
}

TEST_P(Edit, ReportsATextSetByCodeOnce) {
    edit.SetText("一");
    edit.SetText("一");
    EXPECT_EQ(changes, 1);
    edit.SetAlignment(taRightJustify);
    EXPECT_EQ(changes, 1);
    edit.SetParent(nullptr);
    edit.Clear();
    EXPECT_EQ(changes, 2);
}

TEST_P(Edit, KeepsItsStateInANewWindow) {
    edit.SetMaxLength(3);
    TypeText("a中");
    edit.SetCharCase(ecUpperCase);
    EXPECT_TRUE(edit.GetModified());
    edit.SetSelStart(2);
    SetClipboardText(L"bcd");
    PressKey('V', {ssCtrl});
    TypeText("e");
    EXPECT_EQ(edit.GetText().substr(1), "中B");
}

TEST_P(Edit, IgnoresInputWhileReadOnly) {
    edit.SetReadOnly(true);
    SetClipboardText(L"b");
    TypeText("a");
    PressKey('V', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "");
}

TEST_P(Edit, GivesOnlyPlainTextToTheClipboard) {
    for (const auto& [key, shift] : {std::pair<WORD, TShiftKey>{'C', ssCtrl},
                                     {VK_INSERT, ssCtrl},
                                     {'X', ssCtrl},
                                     {VK_DELETE, ssShift}}) {
        SetClipboardText(L"before");
        edit.SetText("secret");
        edit.SelectAll();
        PressKey(key, {shift});
        EXPECT_EQ(ClipboardText(), GetParam() ? L"before" : L"secret") << key;
    }
}

TEST_P(Edit, SelectsByCharacters) {
    edit.SetText("a增值税b");
    edit.SetSelStart(1);
    edit.SetSelLength(2);
    EXPECT_EQ(edit.GetSelText(), "增值");
    char buffer[4];
    EXPECT_EQ(edit.GetSelTextBuf(buffer, sizeof buffer), 2);
    EXPECT_STREQ(buffer, "增");
}

TEST_P(Edit, FollowsItsFontInHeightWhileAutoSized) {
    edit.Font().SetHeight(30);
    EXPECT_EQ(edit.GetHeight(), 30 + 8 * GetSystemMetrics(SM_CYBORDER));
    edit.SetAutoSize(false);
    edit.SetHeight(60);
    edit.Font().SetHeight(12);
    EXPECT_EQ(edit.GetHeight(), 60);
}

class MemoLines : public FormTest {
protected:
    TKvCustomMemo& memo = Add<TKvCustomMemo>({10, 10, 210, 110});
    TStrings& lines = memo.Lines();
};

TEST_F(MemoLines, LiveInTheWindow) {
    lines.SetText("一\n二");
    lines.Add("四");
    lines.Insert(2, "三");
    lines.Insert(9, "beyond");
    lines.Insert(-1, "before");
    lines.Put(0, "壹");
    lines.Delete(1);
    EXPECT_EQ(memo.GetText(), "壹\r\n三\r\n四");

    lines.Delete(2);
    EXPECT_EQ(memo.GetText(), "壹\r\n三\r\n");
    EXPECT_EQ(lines.ToArray(), (TStringDynArray{"壹", "三"}));
}

TEST_F(MemoLines, ReportOnlyARealChange) {
    int changes = 0;
    memo.OnChange = [&](TObject*) { ++changes; };
    lines.SetText("a\nb");
    lines.SetText("a\r\nb");
    EXPECT_EQ(changes, 1);
}

TEST_F(MemoLines, AreCutBetweenCharacters) {
    memo.SetWordWrap(false);
    memo.SetText("a" + FromWide(WideString(2100, L'税')));
    EXPECT_EQ(lines[0], "a" + FromWide(WideString(2047, L'税')));
}

TEST_F(MemoLines, LeaveAHiddenMemoHidden) {
    memo.Hide();
    lines.Assign({"a", "b"});
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_FALSE(IsWindowVisible(memo.Handle()));
}

TEST_F(MemoLines, TakeTypedAndPastedChinese) {
    memo.SetFocus();
    TypeText("增值税");
    PressKey(VK_RETURN);
    SetClipboardText(L"发票\r\n镕a");
    PressKey('V', {ssCtrl});
    TypeText(L"한b");
    EXPECT_EQ(memo.GetText(),
              "\xD4\xF6\xD6\xB5\xCB\xB0\r\n发票\r\n\xE9\x46"
              "ab");
    EXPECT_EQ(lines.ToArray(), (TStringDynArray{"增值税", "发票", "镕ab"}));
    EXPECT_TRUE(memo.GetModified());
}

TEST_F(MemoLines, PlaceTheCaret) {
    lines.SetText("一二\n三四");
    memo.SetCaretPos({1, 1});
    memo.SetFocus();
    TypeText("x");
    EXPECT_EQ(lines[1], "三x四");
    EXPECT_EQ(memo.GetCaretPos(), (TPoint{2, 1}));
}

}  // namespace
}  // namespace kv
