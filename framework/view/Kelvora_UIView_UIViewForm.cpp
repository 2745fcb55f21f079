#include "framework/view/Kelvora_UIView_UIViewForm.h"

#include "platform/forms/Application.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/System.h"

namespace kv {

const TClassInfo TUIViewForm::Info =
    Describe<TUIViewForm, TForm>("TUIViewForm", "Kelvora_UIView_UIViewForm")
        .Property("Title", &TUIViewForm::GetTitle, &TUIViewForm::SetTitle)
        .Property("Active", &TUIViewForm::GetActive, &TUIViewForm::SetActive)
        .Property("WindowState", &TUIViewForm::GetWindowState, &TUIViewForm::SetWindowState)
        .Method("GetTitle", &TUIViewForm::GetTitle)
        .Method("SetTitle", &TUIViewForm::SetTitle)
        .Method("GetActive", &TUIViewForm::GetActive)
        .Method("SetActive", &TUIViewForm::SetActive)
        .Method("GetHandle", &TUIViewForm::GetHandleNumber)
        .Method("GetAlign", &TUIViewForm::GetAlign)
        .Method("SetAlign", &TUIViewForm::SetAlign)
        .Method("GetWidth", &TUIViewForm::GetWidth)
        .Method("SetWidth", &TUIViewForm::SetWidth)
        .Method("GetHeight", &TUIViewForm::GetHeight)
        .Method("SetHeight", &TUIViewForm::SetHeight)
        .Method("GetTop", &TUIViewForm::GetTop)
        .Method("SetTop", &TUIViewForm::SetTop)
        .Method("GetLeft", &TUIViewForm::GetLeft)
        .Method("SetLeft", &TUIViewForm::SetLeft)
        .Method("GetWindowState", &TUIViewForm::GetWindowState)
        .Method("SetWindowState", &TUIViewForm::SetWindowState)
        .Method("GetVisible", &TUIViewForm::GetVisible)
        .Method("SetVisible", &TUIViewForm::SetVisible)
        .Method("Show", &TUIViewForm::Show)
        .Method("ShowModal", &TUIViewForm::ShowModal)
        .Method("Close", &TUIViewForm::Close)
        .Method("CloseQuery", &TUIViewForm::CloseQuery)
        .Method("Hide", &TUIViewForm::Hide)
        .Method("Print", &TUIViewForm::Print)
        .Method("BringToFront", &TUIViewForm::BringToFront)
        .Method("Realign", &TUIViewForm::Realign)
        .Method("Update", &TUIViewForm::UpdateView);

void TCustomUIViewForm::SetActive(bool value) {
    if (Changes(active_, value) && value) BringToFront();
}

void TCustomUIViewForm::SetWindowState(TWindowState value) {
    if (value == GetWindowState()) return;
    if (this == Application().MainForm) {
        if (value == wsMinimized) return Application().Minimize();
        if (value != wsNormal && value != wsMaximized) return;
        Application().Restore();
    }
    TForm::SetWindowState(value);
}

TModalResult TCustomUIViewForm::ShowModal() {
    const auto alive = KeepAlive();
    return TForm::ShowModal();
}

ULONG TCustomUIViewForm::_AddRef() {
    if (IsDesigning() || IsLoading()) return 1;
    return ++refCount_;
}

ULONG TCustomUIViewForm::_Release() {
    if (IsDesigning() || IsLoading() || IsDestroying()) return 1;
    const int count = --refCount_;
    if (count < 0) refCount_ = 0;
    if (count != 0 || !ownedByInterface_) return count;
    try {
        Free();
    } catch (const std::exception&) {
        // The form is gone all the same, and whoever let go of it can do nothing about this.
    }
    return 0;
}

void TCustomUIViewForm::CompleteConstruction() {
    TForm::CompleteConstruction();
    --refCount_;
    ownedByInterface_ = true;
}

void TCustomUIViewForm::WndProc(TMessage& message) {
    if (message.Msg == WM_QUERYENDSESSION) return WMQueryEndSession(message);
    TForm::WndProc(message);
}

void TCustomUIViewForm::Loaded() {
    TForm::Loaded();
    // The form's own layout ends before its construction does, so only an outer layout makes this last.
    ownedByInterface_ = false;
}

Ref<IInterface> TCustomUIViewForm::KeepAlive() {
    return refCount_ > 0 ? this : nullptr;
}

void TCustomUIViewForm::WMQueryEndSession(TMessage& message) {
    Close();  // which cancels a modal form
    Application().Terminate();
    message.Result = CallTerminateProcs();
}

}  // namespace kv
