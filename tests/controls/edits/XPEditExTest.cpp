/*
 * Checks the flat single-line edits, with and without a password character, and the flat memo by
 * typing, clicking and reading pixels back from the form. The fixture stacks four controls, gives
 * three of them the same state colours and leaves focus and pointer on the fourth, so every test
 * starts from the plain state. Small helpers turn pixels into facts: the colour at a point, the
 * colour of a whole ring of the frame, or the rectangle that the text covers. The tests of number
 * styles and of keys instead follow the focus from control to control, because text is decorated,
 * selected or moved on from as the focus changes.
 */
#include "controls/edits/XPEditEx.h"

#include "controls/edits/XPTillerMemoEx.h"
#include "tests/controls/edits/EditFixtures.h"

namespace kv {
namespace {

class FlatEdits : public FormTest {
protected:
    FlatEdits() {
        for (TXPTilerEditEx* each : {&edit, &secret}) {
            each->SetBorderColor(kHot);
            each->SetFocusBorderColor(kFocused);
            each->SetDisableColor(kDisabled);
            each->SetUnfocusedColor(kNormal);
        }
        secret.SetPasswordChar(L'*');
        memo.SetSelectBorderColor(kHot);
        memo.SetFocusBorderColor(kFocused);
        memo.SetDisableBorderColor(kDisabled);
        memo.SetUnfocuseBorderColor(kNormal);
        // Takes pointer and focus away from the three controls under test, whose first expected
        // colour is the one for neither.
        MoveMouse(other);
        other.SetFocus();
    }

    /// `at` counts from the control's corner, wherever its client area starts.
    TColor Pixel(TControl& control, TPoint at) { return PixelAt(*form, control.BoundsRect().TopLeft() + at); }

    /// The colour that all four sides have at this depth; `clNone` when they differ.
    TColor Ring(TControl& control, int depth = 0) {
        // The fixed 10 keeps the samples away from the corners. For the 200 by 40 edit at depth 1
        // they are (1, 10), (10, 1), (198, 10) and (10, 38).
        const TColor left = Pixel(control, {depth, 10});
        for (const TPoint at :
             {TPoint{10, depth}, {control.GetWidth() - 1 - depth, 10}, {10, control.GetHeight() - 1 - depth}})
            if (Pixel(control, at) != left) return clNone;
        return left;
    }

    /// The rectangle around the dark pixels near the control's left edge.
    TRect Ink(TControl& control) {
        // Starts inside out, so that the first dark pixel sets all four sides; without any, the
        // rectangle stays empty. Right and bottom are exclusive. The scan leaves out the outermost
        // line, and kNormal has a green part of exactly 128, so it does not count as dark.
        TRect ink{control.GetWidth(), control.GetHeight(), 0, 0};
        for (int y = 1; y < std::min(control.GetHeight() - 1, 40); ++y)
            for (int x = 1; x < 30; ++x)
                if (GetGValue(Pixel(control, {x, y})) < 128)
                    ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                           std::max(ink.Bottom, y + 1)};
        return ink;
    }

    // A template, because it calls the same setters and handlers on the edits and on the memo. The
    // steps depend on each other: the focus gained by the click has to last until the read-only
    // check is done.
    template <class Control>
    void ExpectFrameFollowsState(Control& control) {
        String events;
        control.OnMouseMoveIn = [&](TObject*) { events += "in "; };
        control.OnMouseMoveOut = [&](TObject*) { events += "out "; };
        control.SetSideFocus(true);
        EXPECT_EQ(Ring(control), kNormal);
        MoveMouse(control);
        EXPECT_EQ(Ring(control), kHot);
        EXPECT_EQ(Ring(control, 1), clWhite);

        Click(control);
        TypeText("abc");
        MoveMouse(other);
        EXPECT_EQ(Ring(control), kFocused);
        // With SetSideFocus on, the focused frame is two pixels deep, while the hot frame above
        // left the second ring white.
        EXPECT_EQ(Ring(control, 1), kFocused);
        EXPECT_EQ(events, "in out ");

        // Read-only wins over focus: the control is still focused here, yet takes the disabled
        // colour and a frame of one pixel.
        control.SetReadOnly(true);
        EXPECT_EQ(Ring(control), kDisabled);
        EXPECT_EQ(Ring(control, 1), clWhite);
        control.SetReadOnly(false);
        other.SetFocus();
        EXPECT_EQ(Ring(control), kNormal);
        control.SetEnabled(false);
        EXPECT_EQ(Ring(control), kDisabled);

        // With only the bottom side left, the left column shows the background, but the bottom
        // line still runs into the corner.
        control.SetSideLines({SL_BUTTOM});
        EXPECT_EQ(Pixel(control, {0, 10}), clWhite);
        EXPECT_EQ(Pixel(control, {0, control.GetHeight() - 1}), kDisabled);
        // The handlers hold a reference to the local string, so they have to go before it does.
        control.OnMouseMoveIn = control.OnMouseMoveOut = nullptr;
    }

    // The order of these members is the tab order that the tests walk: other, edit, secret, memo,
    // and round to other again.
    TXPTilerEditEx& other = Add<TXPTilerEditEx>({10, 10, 210, 35});
    TXPTilerEditEx& edit = Add<TXPTilerEditEx>({10, 40, 210, 80});
    TXPTilerEditEx& secret = Add<TXPTilerEditEx>({10, 85, 210, 125});
    TXPTillerMemoEx& memo = Add<TXPTillerMemoEx>({10, 130, 210, 200});
};

TEST_F(FlatEdits, EditFrameShowsTheState) {
    ExpectFrameFollowsState(edit);
}

TEST_F(FlatEdits, PasswordFrameShowsTheState) {
    ExpectFrameFollowsState(secret);
}

TEST_F(FlatEdits, MemoFrameShowsTheState) {
    ExpectFrameFollowsState(memo);
}

TEST_F(FlatEdits, DisabledBackgroundGivesWayAgain) {
    for (TXPTilerEditEx* each : {&edit, &secret}) {
        each->SetColor(clYellow);
        each->SetDisableBackGroundColor(clSilver);
        for (const bool enabled : {true, false, true}) {
            each->SetEnabled(enabled);
            EXPECT_EQ(Pixel(*each, {100, 20}), enabled ? clYellow : clSilver);
            // Depth 2 lies between frame and text, so this catches a margin that keeps the old
            // colour when only the text area is repainted.
            EXPECT_EQ(Ring(*each, 2), enabled ? clYellow : clSilver);
        }
    }
}

TEST_F(FlatEdits, TextIsCentredAndMovesWithItsMargins) {
    edit.SetText("国");
    const TRect ink = Ink(edit);
    EXPECT_NEAR(ink.Left, 6, 1);
    EXPECT_NEAR(ink.Top, edit.GetHeight() - ink.Bottom, 3);
    edit.SetTextLeftSpace(10);
    edit.SetTextTopOffset(-3);
    // Compares shifts rather than positions, so that the exact shape of the glyph does not matter.
    EXPECT_EQ(Ink(edit), ink.Offset(6, -3));
    // Without the left line the text moves one pixel back, from 6 to 5, while the vertical offset
    // stays.
    edit.SetSideLines({SL_TOP, SL_BUTTOM});
    EXPECT_EQ(Ink(edit), ink.Offset(5, -3));
}

TEST_F(FlatEdits, PasswordIsMaskedWhereTextWouldBe) {
    secret.SetText("国国");
    edit.SetText("**");
    const TRect stars = Ink(edit);
    // Two blank controls would compare equal, so there must be stars to compare with.
    ASSERT_FALSE(stars.IsEmpty());
    EXPECT_EQ(Ink(secret), stars);

    edit.SetText("国国");
    edit.SetPasswordChar(L'*');
    EXPECT_EQ(Ink(edit), stars);

    // The point lies in the margin, beside the text, and a click there must still focus the edit.
    Click(*form, secret.BoundsRect().TopLeft() + TPoint{2, 2});
    EXPECT_TRUE(secret.Focused());
}

TEST_F(FlatEdits, TabAndEnterWalkTheFormAndSelect) {
    edit.SetText("旧");
    PressKey(VK_RETURN);
    // Enter moved the focus here and selected the old text, so that the typed character replaces
    // it instead of joining it.
    TypeText("新");
    EXPECT_EQ(edit.GetText(), "新");
    PressKey(VK_TAB);
    PressKey(VK_RETURN);
    EXPECT_TRUE(memo.Focused());
    PressKey(VK_TAB, {ssShift});
    secret.TabOnEnter = false;
    PressKey(VK_RETURN);
    EXPECT_TRUE(secret.Focused());
    // Checks that none of the Tab and Enter presses left a character behind in the controls that
    // they passed.
    EXPECT_EQ(other.GetText() + secret.GetText() + memo.GetText(), "");
}

TEST_F(FlatEdits, DoubleClickSelectsEverything) {
    // An ordinary Windows edit would select only the word under the pointer.
    other.SetText("one two three");
    DoubleClick(other, TPoint{10, 12});
    EXPECT_EQ(other.GetSelText(), "one two three");
}

TEST_F(FlatEdits, NumbersAreDecoratedWhenLeft) {
    struct Case {
        TInputStyle Style;
        int Decimals;
        String Typed, Left, Entered;
        double Value;
    };
    // In the fourth case the sign, the letter, the space and the second dot are refused, which
    // leaves 12.36; one decimal makes that 12.4. Empty input and a lone dot both count as zero.
    for (const auto& [style, decimals, typed, left, entered, value] : std::vector<Case>{
             {ISNumber, 2, "3.14159", "3.14", "3.14", 3.14},
             {ISPercent, 1, "", "0.0%", "0.0", 0},
             {IsCurrency, 2, "5", "￥5.00", "5.00", 5},
             {ISPercent, 1, "-1a 2.3.6", "12.4%", "12.4", 12.4},
             {ISNumber, 0, ".", "0", "0", 0},
         }) {
        edit.SetInputStyle(style);
        edit.SetDecimalLength(decimals);
        // Gives the edit some text to lose: Tab selects it on entry and Backspace removes it, so
        // each case types into an empty field. Leaving adds the decoration, and coming back takes
        // it off again and selects the bare number.
        edit.SetValue(7);
        PressKey(VK_TAB);
        PressKey(VK_BACK);
        TypeText(typed);
        PressKey(VK_TAB);
        EXPECT_EQ(edit.GetText(), left) << typed;
        EXPECT_EQ(edit.GetValue(), value) << typed;
        PressKey(VK_TAB, {ssShift});
        EXPECT_EQ(edit.GetSelText(), entered) << typed;
        other.SetFocus();
    }
}

TEST_F(FlatEdits, ValueMatchesTheTextInOnChange) {
    std::vector<double> seen;
    // In the plain text style a value is not taken, so it reads back as 0.
    edit.SetValue(9);
    EXPECT_EQ(edit.GetValue(), 0);
    edit.SetInputStyle(IsCurrency);
    edit.SetDecimalLength(2);
    edit.OnChange = [&](TObject*) { seen.push_back(edit.GetValue()); };
    edit.SetValue(3.14159);
    edit.SetText("￥8");
    edit.SetText("no number");
    edit.SetFocus();
    TypeText("12");
    // The first entry is rounded to two decimals. The three 8s come from the SetText calls and the
    // focus, as text without a number keeps the last value. Typing replaces the selected text,
    // hence 1 and then 12.
    EXPECT_EQ(seen, (std::vector<double>{3.14, 8, 8, 8, 1, 12}));
    edit.OnChange = nullptr;
    edit.SetInputStyle(ISText);
    EXPECT_EQ(edit.GetText(), "");
}

TEST_F(FlatEdits, MemoTakesLinesUnlessEnterIsTab) {
    memo.SetFocus();
    // The Korean syllable is dropped, both here when typed and below when pasted, while the
    // Chinese around it stays.
    TypeText(L"备한注");
    PressKey(VK_RETURN);
    SetClipboardText(L"一\r\n二한");
    PressKey('V', {ssCtrl});
    memo.WantTabs = true;
    PressKey(VK_TAB);
    memo.WantTabs = false;
    memo.WantReturns = false;
    // This Enter must neither add a line nor move on; had it left the memo, the next one would
    // have carried the focus past other.
    PressKey(VK_RETURN);
    memo.WantReturns = memo.TabOnEnter = true;
    PressKey(VK_RETURN);
    EXPECT_EQ(memo.GetText(), "备注\r\n一\r\n二\t");
    EXPECT_TRUE(other.Focused());
}

TEST_F(FlatEdits, MemoScrollsOneLineANotchInsideItsFrame) {
    memo.SetScrollBars(ssVertical);
    memo.Lines().SetText("1\n2\n3\n4\n5\n6\n7\n8\n9");
    TRect text;
    memo.Send(EM_GETRECT, 0, reinterpret_cast<LPARAM>(text.Native()));
    // The memo keeps 5 pixels clear on each side for frame and margin, and on the right the scroll
    // bar's width as well.
    EXPECT_EQ(text.TopLeft(), (TPoint{5, 5}));
    EXPECT_EQ(text.Right, memo.GetWidth() - 5 - GetSystemMetrics(SM_CXVSCROLL));

    Click(memo, TPoint{50, 8});
    TurnWheel(-1);
    TurnWheel(-1);
    EXPECT_EQ(memo.Send(EM_GETFIRSTVISIBLELINE), 2);
    TurnWheel(1);
    EXPECT_EQ(memo.Send(EM_GETFIRSTVISIBLELINE), 1);
    EXPECT_EQ(Pixel(memo, {10, 0}), kFocused);
}

}  // namespace
}  // namespace kv
