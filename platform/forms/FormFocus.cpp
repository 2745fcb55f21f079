#include <algorithm>

#include "platform/forms/Form.h"

// The outermost form keeps the focus for all the controls inside it, embedded forms included.

namespace kv {
namespace {

/// The first tab stop after `current` that can take the focus, going round once.
TWinControl* NextStop(std::vector<TWinControl*> list, const TWinControl* current, bool forward) {
    if (!forward) std::ranges::reverse(list);
    if (const auto at = std::ranges::find(list, current); at != list.end()) std::ranges::rotate(list, at + 1);
    const auto found = std::ranges::find_if(
        list, [](TWinControl* control) { return control->TabStop && control->CanFocus(); });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

void TForm::SetActiveControl(TWinControl* value) {
    if (TForm* outer = ParentForm(); outer != this) return outer->SetActiveControl(value);
    activeControl_ = value == this ? nullptr : value;
    if (Showing() && IsWindowEnabled(Handle()))
        ::SetFocus(activeControl_ ? activeControl_->Handle() : Handle());
}

void TForm::SelectNext(bool forward) {
    if (TWinControl* next = NextStop(TabOrderList(), ParentForm()->activeControl_, forward)) next->SetFocus();
}

void TForm::SetFocus() {
    if (GetParent())
        SelectNext(true);
    else if (Showing())
        FocusActiveControl();
}

bool TForm::SetFocusedControl(TWinControl& control) {
    if (IsDestroying()) return true;
    const Weak<TForm> self{this};
    const Weak<TWinControl> target{&control};
    TWinControl* const active = &control == this ? nullptr : &control;
    activeControl_ = active;
    const auto stillWanted = [&] { return self && target && activeControl_ == active; };

    // Each step is recorded before its handler runs, so that a focus change inside that carries on from
    // there.
    while (true) {
        TWinControl* entered = enteredControl_ ? enteredControl_.Get() : this;
        if (entered == &control) break;
        if (entered->ContainsControl(&control)) {
            TWinControl* next = &control;
            while (next->GetParent() != entered) next = next->GetParent();
            enteredControl_ = next;
            next->Perform(CM_ENTER);
        } else {
            enteredControl_ = entered->GetParent();
            entered->Perform(CM_EXIT);
        }
        if (!stillWanted()) return false;
    }
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(&control));
    return true;
}

void TForm::DefocusControl(TWinControl& control) {
    if (control.IsDestroying() && control.ContainsControl(enteredControl_))
        enteredControl_ = control.GetParent();
    if (control.ContainsControl(activeControl_)) activeControl_ = nullptr;
    if (control.ContainsControl(FindNearestControl(GetFocus()))) ::SetFocus(Handle());
    // On an inactive form no focus message comes to do this.
    if (control.ContainsControl(enteredControl_)) enteredControl_ = control.GetParent();
}

void TForm::FocusActiveControl() {
    const bool usable = activeControl_ && activeControl_->CanFocus();
    SetActiveControl(usable ? activeControl_.Get() : NextStop(TabOrderList(), nullptr, true));
}

void TForm::SelectSibling(bool forward) {
    std::vector<TWinControl*> siblings = activeControl_->GetParent()->TabOrderList();
    std::erase_if(siblings,
                  [this](TWinControl* other) { return other->GetParent() != activeControl_->GetParent(); });
    const Weak<TWinControl> next = NextStop(siblings, activeControl_, forward);
    if (next) next->SetFocus();
    if (next && next->Focused()) next->Perform(CM_ARROWEDONTO);
}

bool TForm::TurnPage(bool forward) {
    for (TWinControl* at = activeControl_ ? activeControl_.Get() : this; at; at = at->GetParent()) {
        auto* form = dynamic_cast<TForm*>(at);
        if (!form || !form->OnTurnPage) continue;
        Fire(form->OnTurnPage, form, forward);
        return true;
    }
    return false;
}

void TForm::HandleDialogKey(TMessage& message) {
    const TShiftState shift = KeyboardShiftState();
    const WPARAM key = message.WParam;
    if (key == VK_TAB && shift.Has(ssCtrl)) message.Result = TurnPage(!shift.Has(ssShift));
    if (shift.HasAny({ssAlt, ssCtrl})) return;
    if (key == VK_TAB)
        SelectNext(!shift.Has(ssShift));
    else if (key >= VK_LEFT && key <= VK_DOWN && activeControl_)
        SelectSibling(key == VK_RIGHT || key == VK_DOWN);
    else if (key == VK_ESCAPE && OnEscape)
        Fire(OnEscape, this);
    else
        return;
    message.Result = 1;
}

}  // namespace kv
