#pragma once

#include "framework/common/Kelvora_Common_Invokable.h"
#include "framework/view/Kelvora_UIView_UIViewForm.h"
#include "platform/browser/EmbeddedWB.h"

namespace kv {

/// Lets a page close, hide or maximise the view that shows it. A script may keep it longer than the view
/// lives; it then only remembers the window state.
class TUIViewControler : public TKVInvokableObject {
public:
    KV_DESCRIBED

    explicit TUIViewControler(TUIViewForm* form);

    /// Closes the view, and lets none of its handlers refuse or change that.
    void ForceClose();
    void Hide();
    TWindowState GetWindowState() const;
    void SetWindowState(TWindowState value);

    /// For scripts alone: nothing else reads it.
    int ModalResult = mrCancel;

private:
    Weak<TUIViewForm> Form;
    TWindowState SavedWindowState = wsNormal;
};

/// Gives a page the browser's documents and frames. Without its browser, which the view may have freed
/// meanwhile, it answers with nothing.
class TWebbrowserControler : public TKVInvokableObject {
public:
    KV_DESCRIBED

    explicit TWebbrowserControler(TEmbeddedWB* webBrowser) : WebBrowser{webBrowser} {}

    Ref<IWebBrowser2> GetFrame(WORD frameNo);
    /// Throws the automation error of a document that the frame cannot give.
    Ref<IDispatch> GetFrameDocument(WORD frameNo);
    Ref<IHTMLDocument2> GetFrameDocument2(WORD frameNo) {
        return Supports<IHTMLDocument2>(GetFrameDocument(frameNo));
    }
    Ref<IHTMLDocument3> GetFrameDocument3(WORD frameNo) {
        return Supports<IHTMLDocument3>(GetFrameDocument(frameNo));
    }
    Ref<IHTMLDocument4> GetFrameDocument4(WORD frameNo) {
        return Supports<IHTMLDocument4>(GetFrameDocument(frameNo));
    }
    Ref<IHTMLDocument5> GetFrameDocument5(WORD frameNo) {
        return Supports<IHTMLDocument5>(GetFrameDocument(frameNo));
    }
    /// Failures are ignored.
    void Stop();

    Ref<IHTMLDocument2> Doc2() { return Supports<IHTMLDocument2>(Document()); }
    Ref<IHTMLDocument3> Doc3() { return Supports<IHTMLDocument3>(Document()); }
    Ref<IHTMLDocument4> Doc4() { return Supports<IHTMLDocument4>(Document()); }
    Ref<IHTMLDocument5> Doc5() { return Supports<IHTMLDocument5>(Document()); }
    int FrameCount();

private:
    Ref<IDispatch> Document();

    Weak<TEmbeddedWB> WebBrowser;
};

}  // namespace kv
