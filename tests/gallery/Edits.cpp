/*
 * Draws pages of edits, memos, combo boxes and button edits, the last two also with their lists or
 * popups open. Cell places each control in a grid of three columns, and helpers on top of it add
 * the colours and contents of one family. The counter only moves forward, so the order of calls in
 * a test is the order on the page. Focus and mouse are single: a control that needs either in the
 * final picture must not be followed by another that takes it.
 */
#include "controls/base/KvCustomMaskEdit.h"
#include "controls/edits/XPButtonEdit.h"
#include "controls/edits/XPPassEdit.h"
#include "controls/edits/XPTillerComboBoxEx.h"
#include "controls/edits/XPTillerMemoEx.h"
#include "framework/view/HouseColors.h"
#include "platform/forms/Panel.h"
#include "platform/png/PngObject.h"
#include "tests/gallery/Gallery.h"

namespace kv {
namespace {

constexpr TColor kPaleGrey = 0xF0F0F0;

class EditGallery : public Gallery {
protected:
    /// Takes the next cell of a grid of three columns.
    template <class Control>
    Control& Cell(const String& caption, const String& text, int height = 28) {
        // Cell 5 is in column 2 of row 1, at 20 + 410 = 430 and 10 + 60 = 70.
        const TPoint at{20 + cells_ % 3 * 205, 10 + cells_ / 3 * 60};
        ++cells_;
        Caption(at, caption);
        Control& control = Add<Control>(Bounds(at.X, at.Y + 20, 190, height));
        // Keeps the height that was asked for instead of one derived from the font.
        control.SetAutoSize(false);
        control.SetText(text);
        return control;
    }

    template <class Control = TXPTilerEditEx>
    Control& Edit(const String& caption, const String& text = "增值税专用发票") {
        Control& edit = Cell<Control>(caption, text);
        edit.SetUnfocusedColor(kRestingFrame);
        edit.SetBorderColor(clGray);
        edit.SetFocusBorderColor(kHouseBlue);
        edit.SetDisableColor(clSilver);
        edit.SetDisableBackGroundColor(kPaleGrey);
        return edit;
    }

    // Replaces the default text with the same 13.5 for each style, so the pictures can be
    // compared. Style and decimals are in place before the value arrives.
    void Number(const String& caption, TInputStyle style) {
        TXPTilerEditEx& edit = Edit(caption);
        edit.SetInputStyle(style);
        edit.SetDecimalLength(2);
        edit.SetValue(13.5);
        edit.SetAlignment(taRightJustify);
    }

    // With its caption a memo takes 20 + 90 = 110 pixels, more than the 60 of one row. A full row
    // of memos therefore needs a SkipRow before the next.
    TXPTillerMemoEx& Memo(const String& caption) {
        auto& memo =
            Cell<TXPTillerMemoEx>(caption, "备注：货到付款，发票随货同行，请核对税号。\r\n第二段", 90);
        memo.SetUnfocuseBorderColor(kRestingFrame);
        memo.SetSelectBorderColor(clGray);
        memo.SetFocusBorderColor(kHouseBlue);
        memo.SetDisableBorderColor(clSilver);
        return memo;
    }

    template <class Control = TXPTillerComboBoxEx>
    Control& Combo(const String& caption, TComboBoxStyle style, int height = 28) {
        Control& combo = Cell<Control>(caption, "", height);
        combo.SetStyle(style);
        combo.Items().Assign({"增值税专用发票", "增值税普通发票", "电子发票", "卷式发票"});
        // The items must be there first, since index 0 needs an entry to select.
        combo.SetItemIndex(0);
        return combo;
    }

    /// A drop-down list as the views dress it.
    TXPTillerComboBoxEx& FlatList(const String& caption) {
        // Everything after this line overrides the look that Combo leaves; the items and the
        // selection stay.
        TXPTillerComboBoxEx& combo = Combo(caption, csDropDownList);
        combo.SetItemHeight(22);
        combo.SetTransparentButton(true);
        combo.SetOutBackGroudColor(clWhite);
        combo.SetUnSelectBorderColor(kRestingFrame);
        combo.SetSelectBorderColor(clGray);
        combo.SetFocusBorderColor(kHouseBlue);
        combo.SetDisableColor(clSilver);
        combo.SetDisableBackGroundColor(kPaleGrey);
        combo.SelectItemBackColor = kHouseBlue;
        return combo;
    }

    template <class Control = TXPTillerButtonEdit>
    Control& ButtonEdit(const String& caption) {
        return Cell<Control>(caption, "增值税专用发票");
    }

    // Adds a whole row, so the column of the next cell does not change.
    void SkipRow() { cells_ += 3; }

private:
    int cells_ = 0;
};

TEST_F(EditGallery, Edits) {
    Edit("normal");
    MoveMouse(Edit("hot"));
    Edit("focused").SetFocus();
    Edit("read-only").SetReadOnly(true);
    Edit("disabled").SetEnabled(false);
    Edit("underlined").SetSideLines({SL_BUTTOM});
    Number("percent", ISPercent);
    Number("number", ISNumber);
    Number("currency", IsCurrency);
    Edit("password character").SetPasswordChar(L'*');
    Edit<TXPTilerPassEdit>("password edit");
    form->Load([this] { Edit<TXPTilerPassEdit>("prompt", "").SetPrompt("请输入证书口令"); });

    TXPTilerEditEx& rings = Edit("three blended rings");
    rings.SetUnfocusedColor(kHouseBlue);
    rings.SetSideWidth(3);
    rings.SetSideBlendStep(90);
    Cell<TKvCustomEdit>("base edit", "增值税专用发票");
    Cell<TKvCustomEdit>("base edit with a password", "secret").SetPasswordChar(L'*');
    // The 0 in the second field of the mask means that the text carries no hyphens. 202001 covers
    // the year and the month, and the day is left to the blank character.
    Cell<TKvCustomMaskEdit>("mask edit", "202001").SetEditMask("0000-00-00;0;_");
    Save("edits");
}

TEST_F(EditGallery, Memos) {
    Memo("normal");
    MoveMouse(Memo("hot"));
    Memo("focused").SetFocus();
    SkipRow();
    Memo("read-only").SetReadOnly(true);
    Memo("disabled").SetEnabled(false);
    Memo("scroll bar").SetScrollBars(ssVertical);
    Save("memos");
}

TEST_F(EditGallery, ComboBoxes) {
    Combo("normal", csDropDown);
    MoveMouse(Combo("hot", csDropDown));
    Combo("disabled", csDropDown).SetEnabled(false);
    FlatList("flat list");
    FlatList("disabled").SetEnabled(false);
    FlatList("underlined").SetSideLines({SL_BUTTOM});
    // Kept for the end of the test, where it takes the focus and then drops its list for the
    // second picture.
    TXPTillerComboBoxEx& list = FlatList("focused");
    Combo<TKvCustomComboBox>("base combo box", csDropDown);
    Combo<TKvCustomComboBox>("base with a bevel", csDropDownList).BevelKind = bkFlat;
    // Leaves space below the "focused" list, which opens over this area.
    SkipRow();
    Combo("list in the default colours", csOwnerDrawFixed);
    Combo("right to left", csDropDownList).SetBiDiMode(bdRightToLeft);
    // Taller than the others because this style shows its list permanently below the edit.
    Combo("simple", csSimple, 110);
    list.SetFocus();
    Save("combo-boxes");
    list.SetDroppedDown(true);
    Save("combo-boxes-dropped");
}

TEST_F(EditGallery, ButtonEdits) {
    ButtonEdit("normal");
    MoveMouse(ButtonEdit("hot"));
    ButtonEdit("focused").SetFocus();
    ButtonEdit("read-only").SetReadOnly(true);
    ButtonEdit("disabled").SetEnabled(false);
    ButtonEdit<TXPTillerButtonEditEx>("underlined, flat edit inside").SetSideLines({SL_BUTTOM});
    // Kept so that it can be opened once the closed state has been saved.
    auto& dropper = ButtonEdit<TXPCustomPopupButtonEdit>("glyph and popup");
    dropper.GetButtonGraph().Assign(TPNGObject::FromResource("XPDATEEDIT"));
    Save("button-edits");

    auto* content = form->Create<TOrdoPanel>();
    content->SetBounds(0, 0, 240, 120);
    content->SetBorderColor(kHouseBlue);
    // The popup needs its content before the click that opens it. The panel is created through the
    // form, while the edit is only told to show it.
    dropper.SetPopupControl(content);
    dropper.ButtonClick();
    Save("button-edits-dropped");
}

}  // namespace
}  // namespace kv
