#include "framework/script/Kelvora_UIView_TridentUIView_Controler.h"

#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Scope.h"

namespace kv {

const TClassInfo TUIViewControler::Info =
    Describe<TUIViewControler, TKVInvokableObject>("TUIViewControler",
                                                   "Kelvora_UIView_TridentUIView_Controler")
        .Method("ForceClose", &TUIViewControler::ForceClose)
        .Method("Hide", &TUIViewControler::Hide)
        .Property("WindowState", &TUIViewControler::GetWindowState, &TUIViewControler::SetWindowState)
        .Property("ModalResult", &TUIViewControler::ModalResult);

TUIViewControler::TUIViewControler(TUIViewForm* form) : Form{form} {
    if (form) SavedWindowState = form->GetWindowState();
}

void TUIViewControler::ForceClose() {
    if (TUIViewForm* form = Form.Get()) {
        form->OnClose = nullptr;
        form->OnCloseQuery = nullptr;
        form->Close();
    }
}

void TUIViewControler::Hide() {
    if (TUIViewForm* form = Form.Get()) form->Hide();
}

TWindowState TUIViewControler::GetWindowState() const {
    const TUIViewForm* form = Form.Get();
    return form ? form->GetWindowState() : SavedWindowState;
}

void TUIViewControler::SetWindowState(TWindowState value) {
    SavedWindowState = value;
    if (TUIViewForm* form = Form.Get()) form->SetWindowState(value);
}

const TClassInfo TWebbrowserControler::Info =
    Describe<TWebbrowserControler, TKVInvokableObject>("TWebbrowserControler",
                                                       "Kelvora_UIView_TridentUIView_Controler")
        .Method("GetFrame", &TWebbrowserControler::GetFrame)
        .Method("GetFrameDocument", &TWebbrowserControler::GetFrameDocument)
        .Method("GetFrameDocument2", &TWebbrowserControler::GetFrameDocument2)
        .Method("GetFrameDocument3", &TWebbrowserControler::GetFrameDocument3)
        .Method("GetFrameDocument4", &TWebbrowserControler::GetFrameDocument4)
        .Method("GetFrameDocument5", &TWebbrowserControler::GetFrameDocument5)
        .Method("Stop", &TWebbrowserControler::Stop)
        .Property("Doc2", &TWebbrowserControler::Doc2)
        .Property("Doc3", &TWebbrowserControler::Doc3)
        .Property("Doc4", &TWebbrowserControler::Doc4)
        .Property("Doc5", &TWebbrowserControler::Doc5)
        .Property("FrameCount", &TWebbrowserControler::FrameCount);

Ref<IWebBrowser2> TWebbrowserControler::GetFrame(WORD frameNo) {
    TEmbeddedWB* browser = WebBrowser.Get();
    return browser ? browser->GetFrame(frameNo) : nullptr;
}

Ref<IDispatch> TWebbrowserControler::GetFrameDocument(WORD frameNo) {
    const Ref<IWebBrowser2> frame = GetFrame(frameNo);
    if (!frame) return nullptr;
    Ref<IDispatch> document;
    OleCheck(frame->get_Document(document.Out()));
    return document;
}

void TWebbrowserControler::Stop() {
    if (TEmbeddedWB* browser = WebBrowser.Get()) IgnoreErrors([browser] { browser->Stop(); });
}

int TWebbrowserControler::FrameCount() {
    TEmbeddedWB* browser = WebBrowser.Get();
    return browser ? browser->FrameCount() : 0;
}

Ref<IDispatch> TWebbrowserControler::Document() {
    TEmbeddedWB* browser = WebBrowser.Get();
    return browser ? browser->Document() : nullptr;
}

}  // namespace kv
