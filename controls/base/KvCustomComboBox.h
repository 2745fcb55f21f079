#pragma once

#include "controls/base/KvCustomCombo.h"
#include "platform/rtl/DateTime.h"

namespace kv {

/// Only the first two have an edit field; the list of `csSimple` is always open.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

enum TOwnerDrawFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = Set<TOwnerDrawFlag>;

using TDrawItemEvent =
    std::function<void(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state)>;
using TMeasureItemEvent = std::function<void(TWinControl* control, int index, int& height)>;

/// A combo box that completes what is typed. All styles but the simple one draw their own items, because
/// only then can the field have a height of its own.
class TKvCustomComboBox : public TKvCustomCombo {
public:
    TComboBoxStyle GetStyle() const { return style_; }
    virtual void SetStyle(TComboBoxStyle value);
    bool GetSorted() const { return sorted_; }
    /// The selected item stays selected, wherever it goes.
    void SetSorted(bool value);
    TEditCharCase GetCharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);

    bool AutoComplete = true;
    /// Typing opens the list.
    bool AutoDropDown = false;
    /// Typing an item in full closes the list.
    bool AutoCloseUp = false;

    /// Draws on `Canvas`.
    TDrawItemEvent OnDrawItem;
    /// For `csOwnerDrawVariable`; the field is item -1.
    TMeasureItemEvent OnMeasureItem;

protected:
    /// The height of the line in which the edit field is centred.
    static constexpr int kLineHeight = 20;

    void WndProc(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void KeyPress(wchar_t& key) override;
    void AdjustDropDown() override;

    TComboBoxStringsClass GetItemsClass() const override;
    int GetItemCount() const override { return Items().Count(); }
    int GetItemHt() const override;
    bool HasEditField() const override { return style_ == csDropDown || style_ == csSimple; }

    virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int& height) { Fire(OnMeasureItem, this, index, height); }
    /// Puts the edit field where it belongs; the window keeps moving it back.
    virtual void UpdateEditBounds();
    /// Gives the field its height, which the window's follows. Here that is fixed, whatever was asked for.
    virtual void FitField(int closedHeight);

    void PlaceEdit(const TRect& bounds);
    /// The height of a Chinese character in the font.
    int TextHeight() const;
    /// Selects the first item that starts with `typed`, and completes the text. False when there is none.
    bool SelectItem(const WideString& typed);

private:
    /// Adds the items anew, in the present order and case.
    void RebuildItems();
    void HandleDrawItem(const DRAWITEMSTRUCT& item);
    void HandleMeasureItem(MEASUREITEMSTRUCT& item);
    int MeasuredHeight(int index);
    void HandleSetFont(TMessage& message);
    void HandleMouseDown(TMessage& message);
    void HandleErase(TMessage& message);
    void PaintBevel(HDC dc);

    /// What the next character will be added to.
    void UpdateFilter();
    void DeleteBackward();
    /// Where the selection in the edit field starts and stops.
    std::pair<std::size_t, std::size_t> TextSelection() const;

    TComboBoxStyle style_ = csDropDown;
    bool sorted_ = false;
    TEditCharCase charCase_ = ecNormal;
    WideString filter_;
    TDateTime lastTyped_ = 0;
};

}  // namespace kv
