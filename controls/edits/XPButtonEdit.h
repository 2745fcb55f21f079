#pragma once

#include "controls/base/KvCustomEdit.h"
#include "controls/edits/XPPopupCtl.h"
#include "controls/painting/XPTillerCommon.h"
#include "platform/forms/Bitmap.h"

namespace kv {

class TXPCustomButtonEdit;

/// The button at the end of a button edit: a cell of its glyph or, without one, a flat block of colour.
class TPEIntenalButton : public TKvCustomControl {
public:
    TPEIntenalButton();

    /// Five cells: normal, focused, hot, pressed and disabled.
    TPicture& Glyph() { return glyph_; }
    virtual void SetGlyph(const TPicture& value) { glyph_.Assign(value); }
    /// The face under the mouse.
    TColor GetSelectColor() const { return selectColor_; }
    virtual void SetSelectColor(TColor value);
    TColor GetUnSelectColor() const { return unSelectColor_; }
    virtual void SetUnSelectColor(TColor value);
    TColor GetDisableColor() const { return disableColor_; }
    virtual void SetDisableColor(TColor value);
    /// The side lines while focused or down.
    TColor GetSelectBorderColor() const { return selectBorderColor_; }
    virtual void SetSelectBorderColor(TColor value);
    TColor GetUnSelectBorderColor() const { return unSelectBorderColor_; }
    virtual void SetUnSelectBorderColor(TColor value);
    TSideLines GetSideLines() const { return sideLines_; }
    virtual void SetSideLines(TSideLines value);
    /// Looks pressed for as long as a popup is open.
    bool GetDown() const { return down_; }
    virtual void SetDown(bool value);
    bool IsHot() const { return hot_; }

    /// Something has changed that the button edit shows too.
    TNotifyEvent OnChange;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override { DrawButton(Canvas()); }

    virtual void Changed();
    virtual void DrawButton(TCanvas& canvas);

private:
    static constexpr TColor kSelectGrey = Rgb(181, 181, 181);
    static constexpr TColor kUnSelectGrey = Rgb(214, 214, 214);

    /// Null when the owner is something else.
    TXPCustomButtonEdit* ButtonEdit() const;
    void SetLook(bool& flag, bool value);

    bool hot_ = false;
    bool pressed_ = false;
    bool down_ = false;
    TColor unSelectColor_ = kUnSelectGrey;
    TColor selectColor_ = kSelectGrey;
    TColor disableColor_ = clGray;
    TColor unSelectBorderColor_ = kUnSelectGrey;
    TColor selectBorderColor_ = kSelectGrey;
    TPicture glyph_;
    TSideLines sideLines_{SL_LEFT};
};

/// An edit and a button inside one border, whose colour follows the focus and the mouse. Entering, leaving
/// and hovering count for the whole, so the two children need not report them.
class TXPCustomButtonEdit : public TKvCustomControl {
public:
    void AfterConstruction() override;

    TPEIntenalButton& ButtonControl() const { return *button_; }
    TKvCustomEdit& EditControl() const { return *edit_; }

    String GetText() const override { return edit_ ? edit_->GetText() : String{}; }
    void SetText(const String& value) override { edit_->SetText(value); }
    /// A read-only edit shows no button.
    virtual bool GetReadOnly() const { return edit_->GetReadOnly(); }
    virtual void SetReadOnly(bool value);

    /// The room around the children. The border line is one pixel wide in any case.
    int GetBorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value) override;
    TSideLines GetSideLines() const { return sideLines_; }
    virtual void SetSideLines(TSideLines value);
    TColor GetFocusBorderColor() const { return focusBorderColor_; }
    virtual void SetFocusBorderColor(TColor value);
    /// Stretched behind the border and the children.
    TPicture& BackgroundGraph() { return backgroundGraph_; }
    virtual void SetBackgroundGraph(const TPicture& value) { backgroundGraph_.Assign(value); }

    // These live in the button.
    virtual TPicture& GetButtonGraph() { return button_->Glyph(); }
    virtual void SetButtonGraph(const TPicture& value) { button_->SetGlyph(value); }
    virtual TColor GetSelectButtonColor() const { return button_->GetSelectColor(); }
    virtual void SetSelectButtonColor(TColor value) { button_->SetSelectColor(value); }
    virtual TColor GetUnSelectButtonColor() const { return button_->GetUnSelectColor(); }
    virtual void SetUnSelectButtonColor(TColor value) { button_->SetUnSelectColor(value); }
    virtual TColor GetSelectBorderColor() const { return button_->GetSelectBorderColor(); }
    virtual void SetSelectBorderColor(TColor value) { button_->SetSelectBorderColor(value); }
    virtual TColor GetUnSelectBorderColor() const { return button_->GetUnSelectBorderColor(); }
    virtual void SetUnSelectBorderColor(TColor value) { button_->SetUnSelectBorderColor(value); }
    virtual TColor GetDisableColor() const { return button_->GetDisableColor(); }
    virtual void SetDisableColor(TColor value) { button_->SetDisableColor(value); }

    /// True also while one of the children has the focus.
    bool Focused() const override;
    bool IsHot() const { return hot_; }
    /// Acts as a click on the button, with this control as the sender.
    virtual void ButtonClick() { DoButtonClick(this); }
    void RedrawFrame() override;

    TNotifyEvent OnButtonClick;

protected:
    void WndProc(TMessage& message) override;
    void Loaded() override;
    void Paint() override;
    void DoEnter() override;
    void DoExit() override;

    /// Makes the inner edit, which this control owns. Runs in `AfterConstruction`.
    virtual TKvCustomEdit* CreateEdit() { return Create<TKvCustomEdit>(); }
    virtual void DrawBorder(TBitmap& bitmap);
    virtual void ButtonChanged() { Invalidate(); }
    virtual void BackgroundGraphChanged() { Invalidate(); }
    virtual void DoButtonClick(TObject* sender);
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual void GetButtonRect(TRect& rect) const { rect = button_->GetClientRect(); }
    virtual void GetEditRect(TRect& rect) const { rect = edit_->GetClientRect(); }

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

private:
    TColor BorderColor() const;

    TColor focusBorderColor_ = Rgb(173, 146, 100);
    int borderWidth_ = 0;
    Weak<TKvCustomEdit> edit_;
    Weak<TPEIntenalButton> button_;
    TSideLines sideLines_ = kAllSideLines;
    TPicture backgroundGraph_;
    bool hasFocus_ = false;
    bool hot_ = false;
};

class TXPTillerButtonEdit : public TXPCustomButtonEdit {};

/// A button edit around a `TXPTilerEditEx`.
class TXPTillerButtonEditEx : public TXPCustomButtonEdit {
protected:
    TKvCustomEdit* CreateEdit() override;
};

/// A button edit whose button drops a control down, and takes it back when clicked again.
class TXPCustomPopupButtonEdit : public TXPCustomButtonEdit {
public:
    void AfterConstruction() override;
    /// Closes an open popup.
    void BeforeDestruction() override;

    void SetPopupControl(TControl* control);
    bool IsPopped() const { return popped_; }

    TAlignment DropAlign = taLeftJustify;
    TNotifyEvent OnPopup;
    TNotifyEvent OnClose;
    TNotifyEvent OnCancel;

protected:
    void DoButtonClick(TObject* sender) override;

    /// Runs just before the control drops down.
    virtual void DoPopup() { SetPopped(true, OnPopup); }
    virtual void DoClose() { SetPopped(false, OnClose); }
    virtual void DoCancel() { SetPopped(false, OnCancel); }

    const Ref<IXPPopupControl>& Popup() const { return popup_; }

private:
    void SetPopped(bool value, const TNotifyEvent& event);

    Ref<IXPPopupControl> popup_ = CreatePopupControl();
    bool popped_ = false;
};

}  // namespace kv
