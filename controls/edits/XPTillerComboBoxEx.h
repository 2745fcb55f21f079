#pragma once

#include <array>

#include "controls/base/KvCustomComboBox.h"
#include "controls/edits/DisabledBackground.h"
#include "controls/edits/SideLined.h"

namespace kv {

class THintWindow;

/// A flat combo box whose frame and button show its state. Closed, it is exactly `Height` high, with the
/// text in the middle. Each item may have a related value, such as the code that its text stands for.
class TXPTillerComboBoxEx : public TDisabledBackground<TSideLined<TKvCustomComboBox>> {
public:
    void AfterConstruction() override;

    /// By the items' indexes. Adding, deleting or sorting items leaves this list as it is.
    TStrings& RelateItems() { return relateItems_; }
    const TStrings& RelateItems() const { return relateItems_; }
    virtual void SetRelateItems(const TStrings& value) { relateItems_.Assign(value); }
    /// The selected item's related value; empty when nothing is selected or it has none.
    String SelectedRelateItem() const;

    /// Frame and button under the mouse.
    TColor GetSelectBorderColor() const { return looks_[frHot].Border; }
    virtual void SetSelectBorderColor(TColor value) { SetFrameField(looks_[frHot].Border, value); }
    TColor GetSelectButtonColor() const { return looks_[frHot].Button; }
    virtual void SetSelectButtonColor(TColor value) { SetFrameField(looks_[frHot].Button, value); }
    TColor GetUnSelectBorderColor() const { return looks_[frNormal].Border; }
    virtual void SetUnSelectBorderColor(TColor value) { SetFrameField(looks_[frNormal].Border, value); }
    TColor GetUnSelectButtonColor() const { return looks_[frNormal].Button; }
    virtual void SetUnSelectButtonColor(TColor value) { SetFrameField(looks_[frNormal].Button, value); }
    /// Frame and button while focused or dropped down.
    TColor GetFocusBorderColor() const { return looks_[frFocused].Border; }
    virtual void SetFocusBorderColor(TColor value) { SetFrameField(looks_[frFocused].Border, value); }
    TColor GetFocusButtonColor() const { return looks_[frFocused].Button; }
    /// Redraws the frame even when the colour stays as it was.
    virtual void SetFocusButtonColor(TColor value) {
        looks_[frFocused].Button = value;
        RedrawFrame();
    }
    TColor GetDisableColor() const { return looks_[frDisabled].Border; }
    virtual void SetDisableColor(TColor value) { SetFrameField(looks_[frDisabled], {value, value}); }
    TColor GetDisableFontColor() const { return disableFontColor_; }
    /// Becomes the font's colour if the control is disabled now.
    virtual void SetDisableFontColor(TColor value);
    /// The outermost pixel, around the side lines.
    TColor GetOutBackGroudColor() const { return outBackGroudColor_; }
    virtual void SetOutBackGroudColor(TColor value) { SetFrameField(outBackGroudColor_, value); }

    /// Only the arrow shows, in the frame's colour.
    bool GetTransparentButton() const { return transparentButton_; }
    virtual void SetTransparentButton(bool value) { SetFrameField(transparentButton_, value); }
    /// A line between the field and the button.
    bool GetDrawButtonBorder() const { return drawButtonBorder_; }
    virtual void SetDrawButtonBorder(bool value) { SetFrameField(drawButtonBorder_, value); }

    /// Moves the edit field of the styles that have one down, or up for a negative value.
    int GetTextTopOffset() const { return textTopOffset_; }
    virtual void SetTextTopOffset(int value) { SetTextSpace(textTopOffset_, value); }

    bool GetAutoCalDropArrayWidth() const { return autoCalDropArrayWidth_; }
    /// Switching it on fits the list's width to the items that it has at that moment.
    virtual void SetAutoCalDropArrayWidth(bool value);
    /// The hint of an item also tells its related value.
    bool GetShowRelateItems() const { return showRelateItems_; }
    virtual void SetShowRelateItems(bool value) { showRelateItems_ = value; }

    /// The first item that the open list shows, and the first that it does not.
    virtual int GetTopIndex() const { return static_cast<int>(Ask(CB_GETTOPINDEX)); }
    virtual int GetBottomIndex() const { return GetTopIndex() + GetDropDownCount(); }

    void AdjustClientRect(TRect& rect) override { InsetBySideLines(rect, GetSideLines(), GetSideWidth()); }
    void Click() override;

    TColor SelectItemTextColor = clWhite;
    TColor SelectItemBackColor = clHighlight;
    /// An item that is too wide for the list shows in a hint. This wins over `AutoCalDropArrayWidth`.
    bool ActiveHintWhenHidden = false;
    TColor HintBackGroundColor = clInfoBk;
    // What the hint calls the item and its related value.
    String ItemsHeaderWord;
    String RelateItemsHeaderWord;

protected:
    void WndProc(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandle(const TCreateParams& params) override;
    void ApplyBounds(const TRect& bounds) override;
    void Loaded() override;
    void PaintWindow(HDC dc) override;
    TFrameState FrameState() const override;
    void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
    void UpdateEditBounds() override;
    void FitField(int closedHeight) override;
    void CloseUp() override;

    virtual void DrawOuterFrame(TCanvas& canvas);
    virtual void RedrawOuterFrame() { DrawOuterFrame(Canvas()); }
    virtual void InitHintColors();

private:
    struct TLook {
        TColor Border, Button;
        bool operator==(const TLook&) const = default;
    };

    void FitListWidth();
    void PaintField(HDC dc);
    void DrawButton(TCanvas& canvas, TRect area, TLook look);
    void DrawArrow(TCanvas& canvas, TColor color);
    String HintText(int index) const;
    void ShowItemHint(int index);

    /// By `TFrameState`.
    std::array<TLook, 4> looks_{
        {{clGray, clGray}, {clNavy, 0xDEBCBC}, {clNavy, 0xC78D8D}, {clNavy, 0xDEBCBC}}};
    TColor disableFontColor_ = clBlack;
    TColor outBackGroudColor_ = cl3DLight;
    bool transparentButton_ = false;
    bool drawButtonBorder_ = true;
    int textTopOffset_ = 0;
    bool autoCalDropArrayWidth_ = false;
    /// 0 until it has been fitted.
    int listWidth_ = 0;
    TStringList relateItems_;
    bool showRelateItems_ = false;
    THintWindow* hint_ = nullptr;
    TColor hintTextColor_ = clBlack;
    bool painting_ = false;
};

}  // namespace kv
