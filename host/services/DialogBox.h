#pragma once

#include "framework/log/Kelvora_Log_Logger.h"
#include "framework/services/f_Kelvora_MsgMgr_DialogBox.h"
#include "host/services/MessageForm.h"
#include "host/services/ProgressBar.h"

namespace kv::host {

/// The message boxes. Each is modal, in front of whatever dialog is open.
class TDialogBox : public KVImplements<TKVInterfacedObject, IMsgDialogBox> {
public:
    TDialogBox(Ref<TProgressBar> progress, Ref<ILogger> logger)
        : progress_{std::move(progress)}, logger_{std::move(logger)} {}

    void ShowInfo(const String& text, int = 0) override { Show(mkInfo, text); }
    void ShowWarning(const String& text, int = 0) override { Show(mkWarning, text); }
    void ShowError(const String& text, int = 0) override { Show(mkError, text); }
    int ShowConfirm(const String& text, int defaultAnswer = kAnswerNo, int = 0) override {
        return Show(mkQuestion, text, defaultAnswer);
    }
    int ShowQuestion(const String& text, int defaultAnswer = 0, int = 0) override {
        return Show(mkQuestion, text, defaultAnswer);
    }
    void ShowMessageByCode(int code, int = 0) override;
    /// Logs the error too.
    void ShowException(const std::exception& error) override;

    /// Given to every box. Whoever drives the host can read the box here, and press a button or set its
    /// `ModalResult`.
    std::function<void(TMessageForm& box)> OnWaiting;

private:
    int Show(TMessageKind kind, const String& text, int defaultAnswer = 0);

    Ref<TProgressBar> progress_;
    Ref<ILogger> logger_;
    bool showingException_ = false;
};

}  // namespace kv::host
