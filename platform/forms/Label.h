#pragma once

#include "platform/forms/WinControl.h"

namespace kv {

/// The `DT_` flag of an alignment.
UINT AlignmentFlag(TAlignment alignment);
/// Draws or, with `DT_CALCRECT`, measures a caption. An empty one measures a line's height, and a disabled
/// one looks engraved.
void DrawLabelText(TCanvas& canvas, String text, TRect& rect, UINT flags, bool enabled);

/// Makes a label of any control without a window.
template <class Base>
class TLabelBase : public Base {
public:
    TLabelBase() {
        this->ControlStyle += {csReplicatable, csOpaque};
        Base::SetBounds(0, 0, kInitialSize.cx, kInitialSize.cy);
        Base::SetAutoSize(true);
    }

    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value) {
        if (Changes(alignment_, value)) this->Invalidate();
    }
    TTextLayout GetLayout() const { return layout_; }
    void SetLayout(TTextLayout value) {
        if (Changes(layout_, value)) this->Invalidate();
    }
    bool GetShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value) {
        if (Changes(showAccelChar_, value)) this->Invalidate();
    }
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value) {
        if (Changes(wordWrap_, value)) TextChanged();
    }
    bool GetTransparent() const { return !this->ControlStyle.Has(csOpaque); }
    void SetTransparent(bool value) {
        if (value == GetTransparent()) return;
        this->ControlStyle.Put(csOpaque, !value);
        this->Invalidate();
    }
    void SetAutoSize(bool value) override {
        if (value == this->GetAutoSize()) return;
        Base::SetAutoSize(value);
        AdjustBounds();
    }

    /// Gets the focus when the caption's accelerator is pressed.
    Weak<TWinControl> FocusControl;

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void WndProc(TMessage& message) override {
        Base::WndProc(message);
        switch (message.Msg) {
            case CM_TEXTCHANGED: return TextChanged();
            case CM_FONTCHANGED: return AdjustBounds();
            case CM_DIALOGCHAR: return HandleDialogChar(message);
            case CM_MOUSEENTER: return Fire(OnMouseEnter, this);
            case CM_MOUSELEAVE: return Fire(OnMouseLeave, this);
        }
    }

    void Loaded() override {
        Base::Loaded();
        AdjustBounds();
    }

    void Paint() override {
        PaintBackground();
        TRect rect = this->GetClientRect();
        const UINT flags = TextFlags() | AlignmentFlag(alignment_);
        if (layout_ != tlTop) {
            TRect measured = rect;
            DoDrawText(this->Canvas(), measured, flags | DT_CALCRECT);
            const int spare = this->GetHeight() - measured.Bottom;
            rect = rect.Offset(0, layout_ == tlBottom ? spare : spare / 2);
        }
        DoDrawText(this->Canvas(), rect, flags);
    }

    /// Leaves the canvas with a clear brush.
    void PaintBackground() {
        if (!GetTransparent()) this->Canvas().FillRect(this->GetClientRect(), this->GetColor());
        this->Canvas().Brush().SetStyle(bsClear);
    }

    virtual String GetLabelText() const { return this->GetCaption(); }
    virtual const TFont& TextFont() const { return this->Font(); }

    virtual void DoDrawText(TCanvas& canvas, TRect& rect, UINT flags) {
        if (!showAccelChar_) flags |= DT_NOPREFIX;
        canvas.Font().Assign(TextFont());
        DrawLabelText(canvas, GetLabelText(), rect, this->DrawTextBiDiModeFlags(flags), this->GetEnabled());
    }

    /// With `AutoSize`, fits the label to its text. A right-aligned one keeps its right edge.
    virtual void AdjustBounds() {
        if (!this->GetAutoSize() || this->ComponentState().Has(csReading)) return;
        const TSize size = MeasureText();
        const int shift = this->BiDiAlignment(alignment_) == taRightJustify ? this->GetWidth() - size.cx : 0;
        this->SetBounds(this->GetLeft() + shift, this->GetTop(), size.cx, size.cy);
    }

private:
    static constexpr TSize kInitialSize{65, 17};

    UINT TextFlags() const { return DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0); }

    TSize MeasureText() {
        const WindowDC screen;
        TCanvas canvas{screen.Get()};
        TRect rect = this->GetClientRect();
        DoDrawText(canvas, rect, TextFlags() | DT_CALCRECT);
        return rect.Size();
    }

    void TextChanged() {
        this->Invalidate();
        AdjustBounds();
    }

    void HandleDialogChar(TMessage& message) {
        if (!FocusControl || !this->GetEnabled() || !showAccelChar_) return;
        if (!IsAccel(message.WParam, this->GetCaption()) || !FocusControl->CanFocus()) return;
        FocusControl->SetFocus();
        message.Result = 1;
    }

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

/// A caption. It is opaque and fits itself to its text unless told otherwise.
class TLabel : public TLabelBase<TGraphicControl> {};

}  // namespace kv
