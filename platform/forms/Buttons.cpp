#include "platform/forms/Buttons.h"

namespace kv {
namespace {

constexpr TSize kCheckBoxSize{97, 17};
constexpr TSize kRadioButtonSize{113, 17};

}  // namespace

TButtonControl::TButtonControl() {
    ControlStyle = {csSetCaption, csDoubleClicks};
    TabStop = true;
}

void TButtonControl::SetAlignment(TAlignment value) {
    if (Changes(alignment_, value)) RecreateWnd();
}

void TButtonControl::SetWordWrap(bool value) {
    if (Changes(wordWrap_, value)) RecreateWnd();
}

void TButtonControl::Click() {
    Changed();
    TWinControl::Click();
}

void TButtonControl::WndProc(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND:
            if (HIWORD(message.WParam) == BN_CLICKED) Toggle();
            return;
        // An owner-drawn window would not know.
        case BM_GETCHECK: message.Result = static_cast<LRESULT>(CheckCode()); return;
        case CM_DIALOGCHAR: return HandleAccelerator(message);
        default: return TWinControl::WndProc(message);
    }
}

void TButtonControl::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SystemClass = L"BUTTON";
    if (BiDiAlignment(alignment_) == taLeftJustify) params.Style |= BS_LEFTTEXT;
    if (wordWrap_) params.Style |= BS_MULTILINE;
}

void TButtonControl::CreateWnd() {
    TWinControl::CreateWnd();
    ShowCheck();
}

void TButtonControl::ShowCheck() {
    if (HandleAllocated()) Perform(BM_SETCHECK, CheckCode());
}

void TButtonControl::HandleAccelerator(TMessage& message) {
    if (!IsAccel(message.WParam, GetCaption()) || !CanFocus()) return;
    message.Result = 1;
    const Weak<TButtonControl> self{this};
    SetFocus();
    if (self && Focused()) Toggle();
}

TCustomCheckBox::TCustomCheckBox() {
    SetClientSize(kCheckBoxSize.cx, kCheckBoxSize.cy);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
    if (!Changes(state_, value)) return;
    ShowCheck();
    Click();
}

void TCustomCheckBox::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    params.Style |= BS_3STATE;
}

void TCustomCheckBox::Toggle() {
    if (state_ == cbUnchecked && AllowGrayed) return SetState(cbGrayed);
    SetChecked(!GetChecked());
}

TRadioButton::TRadioButton() {
    SetClientSize(kRadioButtonSize.cx, kRadioButtonSize.cy);
}

void TRadioButton::SetChecked(bool value) {
    if (!Changes(checked_, value)) return;
    ShowCheck();
    if (!value) return;
    if (GetParent())
        for (TControl* sibling : GetParent()->Controls())
            if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this)
                other->SetChecked(false);
    Click();
}

void TRadioButton::WndProc(TMessage& message) {
    if (message.Msg == CM_ARROWEDONTO) return Toggle();
    if (message.Msg != WM_SETFOCUS) return TButtonControl::WndProc(message);
    // The system takes the focus for a click, however it came.
    const ScopedValue focusing{takingFocus_, true};
    TButtonControl::WndProc(message);
}

void TRadioButton::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::Toggle() {
    if (!takingFocus_) SetChecked(true);
}

}  // namespace kv
