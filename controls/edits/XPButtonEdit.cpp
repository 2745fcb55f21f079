/*
 * Joins an inner edit and a button inside one painted border, and lets a derived class hang a
 * drop-down on the button. Events flow outwards: the button's click and change handlers and the
 * edit's focus notices in WM_COMMAND reach the outer control, which repaints itself. State flows
 * inwards when the button paints, as it asks its owner about focus, hover and read-only. Both
 * children exist only once AfterConstruction has created them, so code that can run earlier, such
 * as WndProc and RedrawFrame, checks for them first.
 */
#include "controls/edits/XPButtonEdit.h"

#include "controls/edits/XPEditEx.h"
#include "controls/painting/Pictures.h"
#include "platform/forms/Application.h"

namespace kv {
namespace {

constexpr TSize kDefaultSize{130, 20};

void DrawLines(TCanvas& canvas, const TRect& bounds, TColor color, TSideLines sideLines) {
    DrawSideLineFrame(canvas, bounds, color, {.SideLines = sideLines}, false);
}

}  // namespace

TPEIntenalButton::TPEIntenalButton() {
    // A quick second click is a click too.
    ControlStyle.Exclude(csDoubleClicks);
    DoubleBuffered = true;
    glyph_.OnChange = [this] { Changed(); };
}

void TPEIntenalButton::SetSelectColor(TColor value) {
    if (Changes(selectColor_, value)) Invalidate();
}

void TPEIntenalButton::SetUnSelectColor(TColor value) {
    if (Changes(unSelectColor_, value)) Invalidate();
}

// The outer control's BorderColor reads this colour and the two border colours back, so they go
// through Changed, which also notifies the owner. The face colours and side lines concern the
// button alone and only repaint it.
void TPEIntenalButton::SetDisableColor(TColor value) {
    if (Changes(disableColor_, value)) Changed();
}

void TPEIntenalButton::SetSelectBorderColor(TColor value) {
    if (Changes(selectBorderColor_, value)) Changed();
}

void TPEIntenalButton::SetUnSelectBorderColor(TColor value) {
    if (Changes(unSelectBorderColor_, value)) Changed();
}

void TPEIntenalButton::SetSideLines(TSideLines value) {
    if (Changes(sideLines_, value)) Invalidate();
}

void TPEIntenalButton::SetDown(bool value) {
    SetLook(down_, value);
}

// The flag is one of hot_, pressed_ and down_, passed by reference; setting it to the value it
// already has causes no repaint.
void TPEIntenalButton::SetLook(bool& flag, bool value) {
    if (Changes(flag, value)) Invalidate();
}

void TPEIntenalButton::Changed() {
    Invalidate();
    Fire(OnChange, this);
}

TXPCustomButtonEdit* TPEIntenalButton::ButtonEdit() const {
    return dynamic_cast<TXPCustomButtonEdit*>(Owner());
}

void TPEIntenalButton::WndProc(TMessage& message) {
    switch (message.Msg) {
        case CM_MOUSEENTER:
        // The comparison gives the new state: entering stores true, leaving stores false. The
        // mouse button case below works alike.
        case CM_MOUSELEAVE: SetLook(hot_, message.Msg == CM_MOUSEENTER); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: SetLook(pressed_, message.Msg == WM_LBUTTONDOWN); break;
        case WM_MOUSEACTIVATE:
            // Activating the form would cancel the popup, and the click would then open it again.
            if (!down_) break;
            // MA_NOACTIVATE keeps the mouse message, so the click still arrives and can take the
            // popup back. Returning here stops the inherited handler from replacing the result.
            message.Result = MA_NOACTIVATE;
            return;
    }
    TKvCustomControl::WndProc(message);
}

void TPEIntenalButton::DrawButton(TCanvas& canvas) {
    const TRect area = GetClientRect();
    const TXPCustomButtonEdit* owner = ButtonEdit();
    if (owner) canvas.FillRect(area, owner->EditControl().GetColor());
    // A read-only edit gets only the background in the edit's colour, so the button blends in but
    // keeps its room.
    if (owner && owner->GetReadOnly()) return;

    // The button shares the look of the whole control. With a popup open, down_ alone makes it
    // both focused and pressed, wherever the mouse is.
    const TStripState state{.Focused = Focused() || down_ || (owner && owner->Focused()),
                            .Hot = hot_ || (owner && owner->IsHot()),
                            .Pressed = pressed_ || down_,
                            .Disabled = !IsControlEnabled(*this)};
    if (glyph_.Empty()) {
        // Disabled wins over hot. Without a glyph the pressed state has no face of its own; an
        // open popup shows through the side lines.
        canvas.FillRect(area, state.Disabled ? disableColor_ : state.Hot ? selectColor_ : unSelectColor_);
        DrawLines(canvas, area, state.Focused ? selectBorderColor_ : unSelectBorderColor_, sideLines_);
    } else {
        DrawStateStrip(canvas, area, *glyph_.Graphic(), state);
    }
}

void TXPCustomButtonEdit::AfterConstruction() {
    TKvCustomControl::AfterConstruction();
    // Size, colour and border width come before the children, which are set up from them: a height
    // of 20 less a border of 1 makes the button 19 wide.
    SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
    SetColor(clWindow);
    SetBorderWidth(1);
    backgroundGraph_.OnChange = [this] { BackgroundGraphChanged(); };

    button_ = Create<TPEIntenalButton>();
    button_->SetParent(this);
    button_->SetName("ButtonControl");
    button_->SetWidth(GetHeight() - borderWidth_);
    button_->SetAlign(alRight);
    button_->OnClick = Handler(this, &TXPCustomButtonEdit::DoButtonClick);
    button_->OnChange = Handler(this, &TXPCustomButtonEdit::ButtonChanged);

    // CreateEdit is virtual, and a call from the constructor would not reach an override in a
    // derived class.
    edit_ = CreateEdit();
    edit_->SetParent(this);
    edit_->SetName("EditControl");
    edit_->SetBorderStyle(bsNone);
    edit_->SetColor(GetColor());
    edit_->SetAlign(alClient);
}

void TXPCustomButtonEdit::SetReadOnly(bool value) {
    if (value == GetReadOnly()) return;
    edit_->SetReadOnly(value);
    RedrawFrame();
}

void TXPCustomButtonEdit::SetBorderWidth(int value) {
    if (!Changes(borderWidth_, value)) return;
    // The padding keeps the aligned children off the border, which would otherwise be covered by
    // them.
    Padding().SetSides(value, value, value, value);
    Invalidate();
}

void TXPCustomButtonEdit::SetSideLines(TSideLines value) {
    if (Changes(sideLines_, value)) Invalidate();
}

void TXPCustomButtonEdit::SetFocusBorderColor(TColor value) {
    if (Changes(focusBorderColor_, value)) Invalidate();
}

bool TXPCustomButtonEdit::Focused() const {
    // Asks for the window that has the focus now instead of using hasFocus_, which stays true
    // while another window is active.
    return ContainsControl(FindControl(GetFocus()));
}

void TXPCustomButtonEdit::RedrawFrame() {
    Invalidate();
    if (button_) button_->Invalidate();
}

void TXPCustomButtonEdit::Loaded() {
    TKvCustomControl::Loaded();
    // The edit took a copy of the colour in AfterConstruction, so a colour loaded since then has
    // to be passed on.
    edit_->SetColor(GetColor());
}

void TXPCustomButtonEdit::WndProc(TMessage& message) {
    // The inherited handler can run event code that destroys this control, so no member is touched
    // afterwards until this has been checked.
    const Weak<TControl> alive{this};
    TKvCustomControl::WndProc(message);
    if (!alive || !edit_ || !button_) return;
    switch (message.Msg) {
        case WM_SETFOCUS: return edit_->SetFocus();
        case WM_COMMAND:
            // The focus also goes when another window becomes active, which is no exit.
            if (HIWORD(message.WParam) == EN_SETFOCUS || HIWORD(message.WParam) == EN_KILLFOCUS)
                RedrawFrame();
            return;
        case CM_MOUSEENTER:
            if (GetEnabled()) DoMouseEnter();
            return;
        case CM_MOUSELEAVE:
            // Moving from the border onto a child is not leaving: the control stays hot while the
            // cursor is over something it contains.
            if (!ContainsControl(FindControlAt(CursorPos(), true))) DoMouseLeave();
            return;
        case CM_ENABLEDCHANGED:
            button_->SetEnabled(GetEnabled());
            edit_->SetEnabled(GetEnabled());
            return;
        case CM_FONTCHANGED: return edit_->Font().Assign(Font());
    }
}

void TXPCustomButtonEdit::DoEnter() {
    RedrawFrame();
    // The inherited call runs only when the state really changes, so a repeated entry is reported
    // once.
    if (Changes(hasFocus_, true)) TKvCustomControl::DoEnter();
}

void TXPCustomButtonEdit::DoExit() {
    RedrawFrame();
    if (Changes(hasFocus_, false)) TKvCustomControl::DoExit();
}

void TXPCustomButtonEdit::DoMouseEnter() {
    if (!Changes(hot_, true)) return;
    RedrawFrame();
    Fire(OnMouseEnter, this);
}

void TXPCustomButtonEdit::DoMouseLeave() {
    if (!Changes(hot_, false)) return;
    RedrawFrame();
    Fire(OnMouseLeave, this);
}

void TXPCustomButtonEdit::DoButtonClick(TObject* sender) {
    if (!GetReadOnly()) Fire(OnButtonClick, sender);
}

void TXPCustomButtonEdit::Paint() {
    const TRect area = GetClientRect();
    TBitmap bitmap{area.Width(), area.Height()};
    // Starts from the pixels already on the canvas, so whatever DrawBorder leaves alone is
    // unchanged when the bitmap goes back.
    bitmap.Canvas().CopyRect(area, Canvas(), area);
    DrawBorder(bitmap);
    Canvas().Draw(0, 0, bitmap);
}

void TXPCustomButtonEdit::DrawBorder(TBitmap& bitmap) {
    if (!backgroundGraph_.Empty()) bitmap.Canvas().StretchDraw(bitmap.Rect(), *backgroundGraph_.Graphic());
    DrawLines(bitmap.Canvas(), GetClientRect(), BorderColor(), sideLines_);
}

// The first match wins: disabled, then focused, then hot. A focused control under the mouse
// therefore shows the focus colour.
TColor TXPCustomButtonEdit::BorderColor() const {
    if (!IsControlEnabled(*this)) return GetDisableColor();
    if (Focused()) return focusBorderColor_;
    return hot_ || button_->IsHot() ? GetSelectBorderColor() : GetUnSelectBorderColor();
}

TKvCustomEdit* TXPTillerButtonEditEx::CreateEdit() {
    auto* edit = Create<TXPTilerEditEx>();
    // The outer control draws the border, so the inner edit gets no lines of its own.
    edit->SetSideLines({});
    return edit;
}

void TXPCustomPopupButtonEdit::AfterConstruction() {
    TXPCustomButtonEdit::AfterConstruction();
    popup_->SetOnClose(Handler(this, &TXPCustomPopupButtonEdit::DoClose))
        .SetOnPopup(Handler(this, &TXPCustomPopupButtonEdit::DoPopup))
        .SetOnCancel(Handler(this, &TXPCustomPopupButtonEdit::DoCancel));
}

void TXPCustomPopupButtonEdit::BeforeDestruction() {
    // The popup is closed while the handlers are still attached, so its end can be reported. They
    // refer to this object and must be gone before it is.
    Application().Guard([this] { popup_->ClosePopup(); });
    // Others may hold the popup for longer.
    popup_->SetOnClose({}).SetOnPopup({}).SetOnCancel({});
    TXPCustomButtonEdit::BeforeDestruction();
}

void TXPCustomPopupButtonEdit::SetPopupControl(TControl* control) {
    // The dropped control becomes a child of the popup's panel, which the edit that opens it
    // cannot be.
    if (control != this) popup_->SetPopupControl(control);
}

void TXPCustomPopupButtonEdit::DoButtonClick(TObject* sender) {
    if (GetReadOnly()) return;
    const Weak<TControl> alive{this};
    TXPCustomButtonEdit::DoButtonClick(sender);
    // Checked only after OnButtonClick has run, as its handler may destroy this edit or supply the
    // popup control just in time.
    if (!alive || !popup_->GetPopupControl()) return;
    popup_->IsPoppedUp() ? popup_->CancelPopup() : popup_->Popup(*this, DropAlign);
}

void TXPCustomPopupButtonEdit::SetPopped(bool value, const TNotifyEvent& event) {
    // State and button look are updated before the event, so a handler already sees the new
    // IsPopped.
    popped_ = value;
    ButtonControl().SetDown(value);
    Fire(event, this);
}

}  // namespace kv
