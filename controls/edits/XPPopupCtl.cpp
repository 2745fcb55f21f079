/*
 * Drops a control down in a borderless form next to an anchor and later returns it to its former
 * parent and place. TXPPopupControl is the counted front: it creates the panel, and the panel
 * reports its end through callbacks that fire the stored event and forget the panel. End disarms
 * the panel first, so a second ending does nothing, and then has it free itself through a posted
 * message. Anchor and control are held weakly, since either may be destroyed while the popup is
 * open.
 */
#include "controls/edits/XPPopupCtl.h"

#include "platform/forms/Application.h"

namespace kv {
namespace {

/// Posted by the window to itself: it may still be in the middle of a message when its drop-down ends.
constexpr UINT WM_FREEPOPUP = 18209;
constexpr TSize kDesignedSize{243, 147};
constexpr char kHostedName[] = "PopupControl36E292A08DF04519B56B499F245039C5";

bool IsClosingKey(WPARAM key) {
    return key == VK_RETURN || key == VK_ESCAPE;
}

class TXPPopupControl : public Implements<TInterfacedObject, IXPPopupControl> {
public:
    void BeforeDestruction() override {
        ClosePopup();
        Implements::BeforeDestruction();
    }

    bool IsPoppedUp() override { return panel_ != nullptr; }
    TControl* GetAnchorControl() override { return anchor_; }
    TControl* GetPopupControl() override { return control_; }
    TNotifyEvent GetOnClose() override { return onClose_; }
    TNotifyEvent GetOnCancel() override { return onCancel_; }
    TNotifyEvent GetOnPopup() override { return onPopup_; }
    void SetPopupControl(TControl* control) override { control_ = control; }
    // The comma expression stores the event and then yields this object, which lets the setters be
    // chained.
    IXPPopupControl& SetOnClose(TNotifyEvent event) override { return onClose_ = std::move(event), *this; }
    IXPPopupControl& SetOnCancel(TNotifyEvent event) override { return onCancel_ = std::move(event), *this; }
    IXPPopupControl& SetOnPopup(TNotifyEvent event) override { return onPopup_ = std::move(event), *this; }

    void Popup(TControl& anchorControl, TAlignment dropAlign) override {
        if (panel_ || !control_) return;
        // An event handler may drop the last outside reference; this one keeps the object until
        // the method returns.
        const Ref<IXPPopupControl> alive{this};
        anchor_ = &anchorControl;
        Fire(onPopup_, control_.Get());
        // The handler may have opened the popup itself, or destroyed or replaced the control, so
        // everything is checked again.
        if (panel_ || !control_ || !anchor_) return;

        panel_ = Make<TXPPopupPanel>(*control_).release();  // it frees itself
        control_->SetName(kHostedName);
        panel_->OnPopupClose = [this](TObject* control) { Ended(onClose_, control); };
        panel_->OnPopupCancel = [this](TObject* control) { Ended(onCancel_, control); };
        panel_->Popup(anchorControl, dropAlign);
    }

    void ClosePopup() override {
        if (panel_) panel_->ClosePopup();
    }

    void CancelPopup() override {
        if (panel_) panel_->Restore();
    }

private:
    void Ended(const TNotifyEvent& event, TObject* control) {
        const Ref<IXPPopupControl> alive{this};
        // Forgets the panel even if the handler throws. While the handler runs, IsPoppedUp is
        // still true.
        const Finally forget{[this] { panel_ = nullptr; }};
        Fire(event, control);
    }

    Weak<TControl> anchor_;
    Weak<TControl> control_;
    TNotifyEvent onClose_, onCancel_, onPopup_;
    Weak<TXPPopupPanel> panel_;
};

}  // namespace

Ref<IXPPopupControl> CreatePopupControl() {
    return MakeRef<TXPPopupControl>();
}

// Take a size of 200 by 150, an anchor from 900,700 to 1000,720 and a work area of 1024 by 768.
// Left alignment starts at 900 and is pushed back to 824; only 48 remain below against 700 above,
// so the popup goes up and spans 550 to 700.
TRect PopupBounds(TSize size, const TRect& anchor, TAlignment align, const TRect& workArea) {
    // Limiting the width keeps the clamp's upper bound from falling below its lower one, which
    // std::clamp requires.
    const int width = std::min(size.cx, workArea.Width());
    const int overhang = width - anchor.Width();
    int left = anchor.Left - (align == taRightJustify ? overhang : align == taCenter ? overhang / 2 : 0);
    left = std::clamp(left, workArea.Left, workArea.Right - width);

    const int roomBelow = workArea.Bottom - anchor.Bottom, roomAbove = anchor.Top - workArea.Top;
    const int top = size.cy > roomBelow && roomBelow < roomAbove ? anchor.Top - size.cy : anchor.Bottom;
    // A popup too high for the chosen side is cut at the edge of the work area.
    return {left, std::max(top, workArea.Top), left + width, std::min(top + size.cy, workArea.Bottom)};
}

void TXPPopupPanel::LoadLayout() {
    SetBorderStyle(bsNone);
    SetCaption("自定义弹出窗口容器");
    SetClientSize(kDesignedSize.cx, kDesignedSize.cy);
    SetColor(clWhite);
}

void TXPPopupPanel::AfterConstruction() {
    TForm::AfterConstruction();
    // Replaces the designed size, so the client area matches the control it will hold.
    SetClientSize(control_->GetWidth(), control_->GetHeight());
    SetCtl3D(false);
    Hint = control_->Hint;
    SetShowHint(control_->GetShowHint());
}

void TXPPopupPanel::BeforeDestruction() {
    armed_ = false;
    // Still set only if End has not given the control back. It then returns hidden to its old
    // parent before the form goes.
    if (control_) {
        control_->Hide();
        control_->SetParent(previousParent_);
    }
    TForm::BeforeDestruction();
}

void TXPPopupPanel::CreateParams(TCreateParams& params) {
    TForm::CreateParams(params);
    params.Style = WS_POPUP;
    params.ClassStyle |= CS_SAVEBITS | CS_DROPSHADOW;
    // Both styles are replaced, not extended: the window has no caption and no taskbar button, and
    // just the two layout bits named here survive.
    params.ExStyle = WS_EX_TOOLWINDOW | (params.ExStyle & (WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR));
}

void TXPPopupPanel::Popup(TControl& anchor, TAlignment align) {
    anchor_ = &anchor;
    if (!control_) return;
    // Before the new parent has had a chance to align the control.
    previousBounds_ = control_->BoundsRect();
    previousVisible_ = control_->GetVisible();
    if (const auto* windowed = dynamic_cast<TWinControl*>(control_.Get()))
        previousTabOrder_ = windowed->GetTabOrder();
    try {
        control_->SetParent(this);
        control_->SetBoundsRect(GetClientRect());
        control_->SetVisible(true);
        // Placed before it is shown, so it does not appear somewhere else first.
        PlacePopup(align);
        Show();
    } catch (const std::exception& error) {
        DebugOutput(String{"[TXPPopupPanel.Popup]"} + error.what());
    }
}

void TXPPopupPanel::PlacePopup(TAlignment align) {
    const TPoint origin = anchor_->ClientOrigin();
    const TRect anchor = Bounds(origin.X, origin.Y, anchor_->GetWidth(), anchor_->GetHeight());
    SetBoundsRect(PopupBounds(BoundsRect().Size(), anchor, align, WorkArea()));
}

void TXPPopupPanel::End(const TNotifyEvent& notification) {
    // Disarmed before the event fires, as a handler may cause another ending, for instance by
    // taking the activation away.
    if (!std::exchange(armed_, false)) return;
    // Runs after the event, even if that throws, so the handler still finds the control inside the
    // panel.
    const Finally finish{[this] {
        GiveBack();
        Post(WM_FREEPOPUP);
    }};
    Fire(notification, control_.Get());
}

void TXPPopupPanel::GiveBack() {
    const Weak<TControl> control = std::exchange(control_, nullptr);
    // If a handler has already moved the control to another parent, it is left there.
    if (!control || control->GetParent() != this) return;
    control->SetVisible(previousVisible_);
    control->SetBoundsRect(previousBounds_);
    control->SetParent(previousParent_);
    // Comes last, because a tab order is a place among the children of the parent just restored.
    if (auto* windowed = dynamic_cast<TWinControl*>(control.Get())) windowed->SetTabOrder(previousTabOrder_);
}

void TXPPopupPanel::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_MOUSEACTIVATE: message.Result = MA_NOACTIVATE; return;
        case WM_NCACTIVATE:
            TForm::WndProc(message);
            // The anchor's form loses its activation to the panel; this makes it go on drawing an
            // active caption.
            if (message.WParam) KeepAnchorsCaptionActive();
            return;
        case WM_SYSCOMMAND:
        case CM_DEACTIVATE: return Restore();
        case WM_FREEPOPUP: return Free();
        case CM_DIALOGKEY:
            // With the focus inside the dropped control, the keys arrive this way.
            if (!IsClosingKey(message.WParam) || Focused()) break;
            message.Result = 1;
            return ClosePopup();
    }
    TForm::WndProc(message);
}

void TXPPopupPanel::KeepAnchorsCaptionActive() {
    if (TForm* form = anchor_ ? anchor_->ParentForm() : nullptr) form->Send(WM_NCACTIVATE, TRUE);
}

void TXPPopupPanel::KeyDown(WORD& key, TShiftState shift) {
    TForm::KeyDown(key, shift);
    // Escape ends the popup through ClosePopup just as Enter does, not through Restore.
    if (IsClosingKey(key)) ClosePopup();
}

}  // namespace kv
