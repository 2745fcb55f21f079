#pragma once

#include "controls/edits/DisabledBackground.h"
#include "controls/edits/FramedEdit.h"

namespace kv {

enum TInputStyle { ISText, ISPercent, ISNumber, IsCurrency };

/// A flat edit whose frame shows its state. In the numeric styles it keeps a value and shows it bare while
/// focused, decorated otherwise.
class TXPTilerEditEx : public TDisabledBackground<TFramedEdit<TKvCustomEdit>> {
public:
    void AfterConstruction() override;

    // The frame colours redraw the frame even when they stay as they were; the focused one only while the
    // edit has the focus.
    /// The frame under the mouse.
    TColor GetBorderColor() const { return FrameColor(frHot); }
    virtual void SetBorderColor(TColor value) { PutFrameColor(frHot, value); }
    TColor GetFocusBorderColor() const { return FrameColor(frFocused); }
    virtual void SetFocusBorderColor(TColor value) { PutFrameColor(frFocused, value, Focused()); }
    /// The frame while disabled or read-only.
    TColor GetDisableColor() const { return FrameColor(frDisabled); }
    virtual void SetDisableColor(TColor value) { PutFrameColor(frDisabled, value); }
    TColor GetUnfocusedColor() const { return FrameColor(frNormal); }
    virtual void SetUnfocusedColor(TColor value) { PutFrameColor(frNormal, value); }
    /// Redraws the frame even when the lines stay as they were.
    void SetSideLines(TSideLines value) override;

    TInputStyle GetInputStyle() const { return inputStyle_; }
    /// Going back to `ISText` empties the text.
    virtual void SetInputStyle(TInputStyle value);
    int GetDecimalLength() const { return decimalLength_; }
    virtual void SetDecimalLength(int value);
    /// The last number that the text stood for.
    double GetValue() const { return value_; }
    /// Ignored in `ISText`.
    virtual void SetValue(double value);

    int GetTextTopOffset() const { return textTopOffset_; }
    virtual void SetTextTopOffset(int value) { SetTextSpace(textTopOffset_, value); }

protected:
    void WndProc(TMessage& message) override;
    void KeyPress(wchar_t& key) override;
    void DblClick() override;
    TRect EditRect(TRect area) const override;

private:
    bool IsNumeric() const { return inputStyle_ != ISText; }
    bool SuitsNumber(wchar_t key) const;
    void ShowValue(bool decorated);
    void ReadValue();

    TInputStyle inputStyle_ = ISText;
    int decimalLength_ = 0;
    double value_ = 0;
    int textTopOffset_ = 0;
};

}  // namespace kv
