#pragma once

#include "controls/painting/XPTillerCommon.h"
#include "platform/forms/WinControl.h"

namespace kv {

/// What a flat control's frame shows. Each state wins over the ones after it.
enum TFrameState { frDisabled, frFocused, frHot, frNormal };

/// What the edit, the memo and the combo box add to their bases alike: side lines in a colour that follows
/// the mouse and the focus, and Enter acting as Tab.
template <class Base>
class TSideLined : public Base {
public:
    // See `TSideLineStyle`.
    int GetSideWidth() const { return sideStyle_.SideWidth; }
    virtual void SetSideWidth(int value) { SetFrameField(sideStyle_.SideWidth, value); }
    TSideLines GetSideLines() const { return sideStyle_.SideLines; }
    virtual void SetSideLines(TSideLines value) { SetFrameField(sideStyle_.SideLines, value); }
    int GetSideLightStep() const { return sideStyle_.SideLightStep; }
    virtual void SetSideLightStep(int value) { SetFrameField(sideStyle_.SideLightStep, value); }
    int GetSideBlendStep() const { return sideStyle_.SideBlendStep; }
    virtual void SetSideBlendStep(int value) { SetFrameField(sideStyle_.SideBlendStep, value); }
    TColor GetSideBlendColor() const { return sideStyle_.SideBlendColor; }
    virtual void SetSideBlendColor(TColor value) { SetFrameField(sideStyle_.SideBlendColor, value); }
    bool GetSideFocus() const { return sideStyle_.SideFocus; }
    virtual void SetSideFocus(bool value) { SetFrameField(sideStyle_.SideFocus, value); }

    /// The room that the text keeps from the frame at the left and at the right.
    int GetTextLeftSpace() const { return textLeftSpace_; }
    virtual void SetTextLeftSpace(int value) { SetTextSpace(textLeftSpace_, value); }
    int GetTextRightSpace() const { return textRightSpace_; }
    virtual void SetTextRightSpace(int value) { SetTextSpace(textRightSpace_, value); }

    bool TabOnEnter = true;
    TNotifyEvent OnMouseMoveIn;
    TNotifyEvent OnMouseMoveOut;

protected:
    static constexpr int kDefaultTextSpace = 4;

    void WndProc(TMessage& message) override {
        const UINT msg = message.Msg;
        if (msg == CM_MOUSEENTER || msg == WM_SETFOCUS) hot_ = true;
        if (msg == WM_KILLFOCUS || msg == CM_EXIT || (msg == CM_MOUSELEAVE && !this->Focused())) hot_ = false;

        const Weak<TControl> alive{this};
        Base::WndProc(message);
        if (alive) FollowState(msg);
    }

    void KeyPress(wchar_t& key) override {
        const Weak<TControl> alive{this};
        Base::KeyPress(key);
        if (!alive || key != L'\r' || !TabOnEnter) return;
        this->PostTab();
        key = 0;
    }

    virtual void RedrawFrame() { this->Invalidate(); }
    virtual void DoMouseMoveIn() { Fire(OnMouseMoveIn, this); }
    virtual void DoMouseMoveOut() { Fire(OnMouseMoveOut, this); }

    /// A control with further reasons to look disabled or focused adds them.
    virtual TFrameState FrameState() const {
        if (!this->GetEnabled()) return frDisabled;
        return this->Focused() ? frFocused : hot_ ? frHot : frNormal;
    }

    bool IsHot() const { return hot_; }
    void SetHot(bool value) { SetFrameField(hot_, value); }

    /// The setter of anything that the frame shows: a change redraws the frame when `inUse` holds.
    template <class T>
    void SetFrameField(T& field, const T& value, bool inUse = true) {
        if (Changes(field, value) && inUse) RedrawFrame();
    }
    void SetSideFocusField(bool value, bool inUse) { SetFrameField(sideStyle_.SideFocus, value, inUse); }

    /// The setter of a text margin.
    void SetTextSpace(int& field, int value) {
        if (Changes(field, value)) this->RecreateWnd();
    }

    /// Draws the side lines just inside `bounds`, and answers what they leave free.
    TRect DrawSideLineRings(TCanvas& canvas, const TRect& bounds, TColor color) const {
        return DrawSideLineFrame(canvas, bounds, color, sideStyle_,
                                 this->Focused() && FrameState() == frFocused);
    }

private:
    void FollowState(UINT msg) {
        switch (msg) {
            case CM_MOUSEENTER: RedrawFrame(); return DoMouseMoveIn();
            case CM_MOUSELEAVE: RedrawFrame(); return DoMouseMoveOut();
            case WM_SETFOCUS:
            case WM_KILLFOCUS:
            case WM_SIZE:
            case CM_ENTER:
            case CM_EXIT:
            case CM_ENABLEDCHANGED: return RedrawFrame();
        }
    }

    TSideLineStyle sideStyle_;
    bool hot_ = false;
    int textLeftSpace_ = kDefaultTextSpace;
    int textRightSpace_ = kDefaultTextSpace;
};

}  // namespace kv
