/*
 * Pins the property values that edits, memos and combo boxes have straight after they are made.
 * Each test places new controls on the fixture's form and reads them without setting anything.
 * Values common to a base control and its flat version are checked in one loop, and those of the
 * flat version in a test of their own. Changing a default in a control means changing it here too.
 */
#include "controls/base/KvCustomComboBox.h"
#include "controls/base/KvCustomMemo.h"
#include "controls/edits/XPEditEx.h"
#include "controls/edits/XPTillerComboBoxEx.h"
#include "controls/edits/XPTillerMemoEx.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

/// What a layout that sets nothing gets: each control as it is made, on a form.
using NewControl = FormTest;

// The alias only gives the suite its name; the fixture is FormTest itself, with no set-up added.
TEST_F(NewControl, EditsStartPlainAndEmpty) {
    // The cast gives both pointers the type of the base class, which the braced list needs. The
    // getters are then called through that base for both controls.
    for (TKvCustomEdit* edit :
         {&Place<TKvCustomEdit>(), &static_cast<TKvCustomEdit&>(Place<TXPTilerEditEx>())}) {
        EXPECT_EQ(edit->GetWidth(), 130);
        EXPECT_EQ(edit->GetText(), "");
        EXPECT_EQ(edit->GetMaxLength(), 0);
        EXPECT_EQ(edit->GetPasswordChar(), L'\0');
        EXPECT_FALSE(edit->GetReadOnly());
        EXPECT_TRUE(edit->GetAutoSize());
        EXPECT_TRUE(edit->AutoSelect);
        EXPECT_TRUE(edit->GetHideSelection());
        EXPECT_FALSE(edit->GetOEMConvert());
        EXPECT_EQ(edit->GetCharCase(), ecNormal);
        EXPECT_EQ(edit->GetAlignment(), taLeftJustify);
        EXPECT_TRUE(edit->TabStop);
    }
    // This stands outside the loop because the two differ: the flat edit has bsNone.
    EXPECT_EQ(Place<TKvCustomEdit>().GetBorderStyle(), bsSingle);
}

TEST_F(NewControl, FlatEditTakesTheHouseDefaults) {
    const auto& edit = Place<TXPTilerEditEx>();
    EXPECT_EQ(edit.GetBorderStyle(), bsNone);
    EXPECT_FALSE(edit.GetCtl3D());
    EXPECT_EQ(edit.GetColor(), clWindow);
    EXPECT_EQ(edit.GetBorderColor(), clOlive);
    EXPECT_EQ(edit.GetFocusBorderColor(), clOlive);
    EXPECT_EQ(edit.GetDisableColor(), clBackground);
    EXPECT_EQ(edit.GetUnfocusedColor(), clBackground);
    EXPECT_EQ(edit.GetDisableBackGroundColor(), clWindow);
    EXPECT_EQ(edit.GetInputStyle(), ISText);
    EXPECT_EQ(edit.GetDecimalLength(), 0);
    // The text is still empty at this point, and the number read from it is 0 rather than an
    // error.
    EXPECT_EQ(edit.GetValue(), 0);
    EXPECT_EQ(edit.GetTextTopOffset(), 0);
    EXPECT_EQ(edit.GetTextLeftSpace(), 4);
    EXPECT_EQ(edit.GetTextRightSpace(), 4);
    // Enter moves on from the edit and the combo box, but not from the memo, which takes it as a
    // new line.
    EXPECT_TRUE(edit.TabOnEnter);
}

/// The edit, the memo and the combo box share these.
template <class Control>
void ExpectPlainSideLines(const Control& control) {
    // The template accepts whatever control has these six getters, so no common base is needed. A
    // failure is reported at the line in here, so look at the calling test's trace or run the
    // controls singly to tell which one it was.
    EXPECT_EQ(control.GetSideWidth(), 1);
    EXPECT_EQ(control.GetSideLines(), kAllSideLines);
    EXPECT_EQ(control.GetSideLightStep(), 0);
    EXPECT_EQ(control.GetSideBlendStep(), 0);
    EXPECT_EQ(control.GetSideBlendColor(), clWhite);
    EXPECT_FALSE(control.GetSideFocus());
}

TEST_F(NewControl, FlatControlsDrawOneRingOnEverySide) {
    ExpectPlainSideLines(Place<TXPTilerEditEx>());
    ExpectPlainSideLines(Place<TXPTillerMemoEx>());
    ExpectPlainSideLines(Place<TXPTillerComboBoxEx>());
}

TEST_F(NewControl, MemosWrapWithoutScrollBars) {
    for (TKvCustomMemo* memo :
         {&Place<TKvCustomMemo>(), &static_cast<TKvCustomMemo&>(Place<TXPTillerMemoEx>())}) {
        EXPECT_EQ(memo->BoundsRect().Size(), (TSize{185, 89}));
        // Unlike the edits, which fit their height to the font, memos keep the size they are
        // given.
        EXPECT_FALSE(memo->GetAutoSize());
        EXPECT_TRUE(memo->GetWordWrap());
        EXPECT_EQ(memo->GetScrollBars(), ssNone);
        EXPECT_TRUE(memo->WantReturns);
        EXPECT_FALSE(memo->WantTabs);
        EXPECT_EQ(memo->Lines().Count(), 0);
    }
    const auto& memo = Place<TXPTillerMemoEx>();
    EXPECT_EQ(memo.GetBorderStyle(), bsNone);
    EXPECT_EQ(memo.GetSelectBorderColor(), clOlive);
    EXPECT_EQ(memo.GetFocusBorderColor(), clOlive);
    EXPECT_EQ(memo.GetDisableBorderColor(), clBackground);
    EXPECT_EQ(memo.GetUnfocuseBorderColor(), clBackground);
    // The memo has a space on each of its four sides, all alike, where the edit has only left and
    // right ones.
    for (const int space : {memo.GetTextTopSpace(), memo.GetTextLeftSpace(), memo.GetTextRightSpace(),
                            memo.GetTextBottomSpace()})
        EXPECT_EQ(space, 4);
    EXPECT_FALSE(memo.TabOnEnter);
}

TEST_F(NewControl, ComboBoxesDropEightOwnerDrawnLines) {
    for (TKvCustomComboBox* combo :
         {&Place<TKvCustomComboBox>(), &static_cast<TKvCustomComboBox&>(Place<TXPTillerComboBoxEx>())}) {
        EXPECT_EQ(combo->GetWidth(), 130);
        EXPECT_EQ(combo->GetStyle(), csDropDown);
        EXPECT_EQ(combo->GetDropDownCount(), 8);
        EXPECT_EQ(combo->GetItemHeight(), 16);
        // -1 means that no item is selected; 0 would be the first one.
        EXPECT_EQ(combo->GetItemIndex(), -1);
        EXPECT_EQ(combo->GetMaxLength(), 0);
        EXPECT_FALSE(combo->GetSorted());
        EXPECT_EQ(combo->GetCharCase(), ecNormal);
        EXPECT_TRUE(combo->AutoComplete);
        EXPECT_FALSE(combo->AutoDropDown);
        EXPECT_FALSE(combo->AutoCloseUp);
        EXPECT_TRUE(combo->TabStop);
        // This asks Windows for the style the control was really created with, and both bits must
        // be set. A CBS_DROPDOWNLIST box contains the CBS_DROPDOWN bit as well, so the check of
        // GetStyle above is what tells those two apart.
        EXPECT_EQ(GetWindowLongW(combo->Handle(), GWL_STYLE) & (CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE),
                  CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE);
    }
}

TEST_F(NewControl, FlatComboBoxTakesTheHouseDefaults) {
    const auto& combo = Place<TXPTillerComboBoxEx>();
    EXPECT_EQ(combo.GetHeight(), 20);
    EXPECT_EQ(combo.GetColor(), clWindow);
    EXPECT_EQ(combo.GetTextTopOffset(), 0);
    EXPECT_EQ(combo.GetTextLeftSpace(), 4);
    // The right side keeps 20 pixels free, against 4 on the left and on both sides of the flat
    // edit.
    EXPECT_EQ(combo.GetTextRightSpace(), 20);
    EXPECT_EQ(combo.GetSelectBorderColor(), clNavy);
    EXPECT_EQ(combo.GetSelectButtonColor(), TColor{13077901});
    EXPECT_EQ(combo.GetUnSelectBorderColor(), clNavy);
    EXPECT_EQ(combo.GetUnSelectButtonColor(), TColor{14597308});
    EXPECT_EQ(combo.GetFocusBorderColor(), clNavy);
    // A focused button has the same colour as an unselected one; only the selected button differs.
    // The border is navy in all three states.
    EXPECT_EQ(combo.GetFocusButtonColor(), TColor{14597308});
    EXPECT_EQ(combo.GetDisableColor(), clGray);
    EXPECT_EQ(combo.GetDisableBackGroundColor(), clWindow);
    EXPECT_FALSE(combo.GetTransparentButton());
    EXPECT_TRUE(combo.GetDrawButtonBorder());
    EXPECT_EQ(combo.SelectItemTextColor, clWhite);
    EXPECT_EQ(combo.SelectItemBackColor, clHighlight);
    EXPECT_EQ(combo.GetOutBackGroudColor(), cl3DLight);
    EXPECT_FALSE(combo.ActiveHintWhenHidden);
    EXPECT_EQ(combo.HintBackGroundColor, clInfoBk);
    // Fitting the drop width and showing related items both start off, so a layout has to turn
    // them on.
    EXPECT_FALSE(combo.GetAutoCalDropArrayWidth());
    EXPECT_FALSE(combo.GetShowRelateItems());
    EXPECT_TRUE(combo.TabOnEnter);
}

}  // namespace
}  // namespace kv
