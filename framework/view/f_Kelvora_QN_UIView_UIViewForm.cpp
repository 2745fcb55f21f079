#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"

#include "framework/view/HouseColors.h"
#include "framework/view/f_ShadowFrame.h"
#include "platform/forms/Application.h"
#include "platform/rtl/ClassInfo.h"

namespace kv {

const TClassInfo TQNUIViewForm::Info =
    Describe<TQNUIViewForm, TUIViewForm>("TQNUIViewForm", "f_Kelvora_QN_UIView_UIViewForm")
        .Property("Log", &TQNUIViewForm::GetLog, &TQNUIViewForm::SetLog)
        .Property("MsgDialogBox", &TQNUIViewForm::MsgDialogBox)
        .Property("ProgressBar", &TQNUIViewForm::ProgressBar)
        .Property("AfterShow", &TQNUIViewForm::AfterShow)
        .Property("HotSpotMgr", &TQNUIViewForm::HotSpotMgr)
        .Property("ImeName", &TQNUIViewForm::ImeName)
        .Property("ShadowForm", &TQNUIViewForm::ShadowForm);

void TQNUIViewForm::SetLog(const std::shared_ptr<TLogUtils>& value) {
    if (!Changes(log_, value) || !log_) return;
    if (const Ref<ILogger> logger = log_->GetLogger()) logger->SetCategory(&ClassType());
}

void TQNUIViewForm::WndProc(TMessage& message) {
    if (message.Msg == WM_AFTERSHOW) return HandleAfterShow();
    TUIViewForm::WndProc(message);
}

void TQNUIViewForm::DoCreate() {
    ShadowForm = false;
    log_ = Make<TLogUtils>(&ClassType());
    grayForm_ = Make<TfrmGrayForm>();
    grayForm_->OnCoverClick = Handler(this, &TQNUIViewForm::DoGrayFormClick);
    shadow_ = Create<TFormShadow>();
    shadow_->SetTargetForm(this);
    TUIViewForm::DoCreate();
}

void TQNUIViewForm::DoDestroy() {
    const Finally release{[this] { ReleaseServices(); }};
    TUIViewForm::DoDestroy();
}

void TQNUIViewForm::DoShow() {
    const Weak<TQNUIViewForm> self{this};
    TUIViewForm::DoShow();
    if (!self) return;
    if (ShadowForm) shadow_->SetShadowVisible(true);
    ApplyHouseColors(*this);
    Post(WM_AFTERSHOW);
}

void TQNUIViewForm::HandleAfterShow() {
    const Weak<TQNUIViewForm> self{this};
    Application().ProcessMessages();
    if (!self) return;
    // Loading runs message loops of its own, in which the host may let go of the view.
    const auto alive = KeepAlive();
    Fire(AfterShow, this);
}

void TQNUIViewForm::ReleaseServices() {
    log_.reset();
    grayForm_.reset();
    MsgDialogBox = nullptr;
    if (const Ref<IProgressBar> progressBar = std::move(ProgressBar)) progressBar->Close();
}

}  // namespace kv
