#pragma once

#include "controls/base/KvCustomMemo.h"
#include "controls/edits/FramedEdit.h"

namespace kv {

/// A flat memo whose frame shows its state. The wheel scrolls it line by line.
class TXPTillerMemoEx : public TFramedEdit<TKvCustomMemo> {
public:
    TXPTillerMemoEx() { TabOnEnter = false; }

    // A frame colour redraws the frame only while it is the one in use.
    /// The frame under the mouse.
    TColor GetSelectBorderColor() const { return FrameColor(frHot); }
    virtual void SetSelectBorderColor(TColor value) { SetFrameColor(frHot, value, IsHot()); }
    TColor GetFocusBorderColor() const { return FrameColor(frFocused); }
    virtual void SetFocusBorderColor(TColor value) { SetFrameColor(frFocused, value, Focused()); }
    /// The frame while disabled or read-only.
    TColor GetDisableBorderColor() const { return FrameColor(frDisabled); }
    virtual void SetDisableBorderColor(TColor value) { SetFrameColor(frDisabled, value, !GetEnabled()); }
    TColor GetUnfocuseBorderColor() const { return FrameColor(frNormal); }
    virtual void SetUnfocuseBorderColor(TColor value) { SetFrameColor(frNormal, value, !IsHot()); }
    /// Redraws the frame only while focused, the one state that shows the extra ring.
    void SetSideFocus(bool value) override { SetSideFocusField(value, Focused()); }

    int GetTextTopSpace() const { return textTopSpace_; }
    virtual void SetTextTopSpace(int value) { SetTextSpace(textTopSpace_, value); }
    int GetTextBottomSpace() const { return textBottomSpace_; }
    virtual void SetTextBottomSpace(int value) { SetTextSpace(textBottomSpace_, value); }

protected:
    void WndProc(TMessage& message) override;
    TRect EditRect(TRect area) const override;

private:
    int textTopSpace_ = kDefaultTextSpace;
    int textBottomSpace_ = kDefaultTextSpace;
};

}  // namespace kv
