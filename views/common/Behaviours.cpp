/*
 * Small behaviours that forms attach to their controls: a grey hint in an empty edit, an action on
 * Enter, a pressed look for buttons, and a title band that drags and closes a dialog. Each works
 * by setting the control's event handlers, replacing any handler assigned to the same event
 * before.
 */
#include "views/common/Behaviours.h"

namespace kv {
namespace {

constexpr TColor kPlaceholderColor = Rgb(0xCC, 0xCC, 0xCC);

TMouseEvent Recolor(TModalSpeedButton& button, TColor caption) {
    // The handler keeps a reference to the button, which holds because it is installed on that
    // same button.
    return [&button, caption](auto&&...) {
        button.Font().SetColor(caption);
        button.SetLightColor(kHouseBlue);
        button.SetShadowColor(kHouseBlue);
    };
}

}  // namespace

void TPlaceholder::Attach(TXPTilerEditEx& edit, const String& hint) {
    edit_ = &edit;
    hint_ = hint;
    // The handlers point at this object, so it must stay where it is for as long as the edit can
    // call them.
    edit.OnEnter = Handler(this, &TPlaceholder::Enter);
    edit.OnExit = Handler(this, &TPlaceholder::Exit);
    Show();
}

String TPlaceholder::Text() const {
    const String text = TrimmedText(edit_);
    // The hint is recognised by its text alone, so a user who types exactly the hint is taken to
    // have typed nothing.
    return text == hint_ ? String{} : text;
}

void TPlaceholder::SetText(const String& value) {
    edit_->SetText(value);
    edit_->Font().SetColor(clWindowText);
}

void TPlaceholder::Show() {
    edit_->SetText(hint_);
    edit_->Font().SetColor(kPlaceholderColor);
}

void TPlaceholder::Enter() {
    // Writing back even a real text also restores the normal colour.
    SetText(edit_->GetText() == hint_ ? String{} : edit_->GetText());
}

void TPlaceholder::Exit() {
    // Blanks alone count as empty and give way to the hint.
    if (TrimmedText(edit_).empty()) Show();
}

void UseEnterKey(std::initializer_list<TWinControl*> controls, const TNotifyEvent& action) {
    for (TWinControl* control : controls) {
        control->OnKeyPress = [action](TObject* sender, wchar_t& key) {
            if (key != L'\r') return;
            // Zeroing the key keeps the control from handling Enter itself.
            key = 0;
            Fire(action, sender);
        };
    }
}

void UsePressedLook(std::initializer_list<TModalSpeedButton*> buttons) {
    for (TModalSpeedButton* button : buttons) {
        button->OnMouseDown = Recolor(*button, clWhite);
        button->OnMouseUp = Recolor(*button, kHouseBlue);
    }
}

void UseTitleBand(TForm& dialog, const TDialogLayout& layout, const TNotifyEvent& cancel) {
    const auto pnlTopMouseDown = [&dialog](TObject* sender, TMouseButton, TShiftState shift, TPoint) {
        if (!shift.Has(ssLeft)) return;
        // The system's move loop swallows the button's release.
        static_cast<TControl*>(sender)->ControlState -= {csLButtonDown, csClicked};
        dialog.BeginMove();
    };
    layout.pnlTop->OnMouseDown = layout.lblTitle->OnMouseDown = pnlTopMouseDown;
    // The close picture and Escape share one handler, so both leave the dialog the same way.
    layout.picbtnClose->OnClick = dialog.OnEscape = cancel;
}

}  // namespace kv
