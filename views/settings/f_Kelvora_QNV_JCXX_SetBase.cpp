#include "views/settings/f_Kelvora_QNV_JCXX_SetBase.h"

#include "platform/forms/Application.h"
#include "resources/layouts/LayoutKit.h"

namespace kv {
namespace {

constexpr TSize kDesignSize{637, 330};

}  // namespace

TfrmSettingBase::TfrmSettingBase() {
    LayoutKit::Form(*this, "frmSettingBase", "frmSettingBase", kDesignSize);
    SetAlign(alClient);
}

void TfrmSettingBase::SetNsrsbh(const String& value) {
    if (IsLoadedFor(value)) return;
    if (Changes(Nsrsbh, value)) ForgetCompany();
    if (!Nsrsbh.empty()) Reload();
}

bool TfrmSettingBase::ConfirmLeave() {
    if (!IsModified()) return true;
    if (MsgDialogBox->ShowQuestion("当前设置已经变化，是否保存？") == kAnswerYes) return Save();
    // A reload that fails is reported, but keeps nobody on the page. It is repeated when the page comes back.
    Application().Guard([this] { Reload(); });
    return true;
}

void TfrmSettingBase::DoCreate() {
    const Finally useOwnLog{[this] { Log = GetLog(); }};
    TQNUIViewForm::DoCreate();
}

void TfrmSettingBase::DoDestroy() {
    // The progress window is the main view's to close.
    ProgressBar = nullptr;
    TQNUIViewForm::DoDestroy();
}

void TfrmSettingBase::ReportSaveFailure(const String& className, const String& text,
                                        const std::exception& error) {
    MsgDialogBox->ShowError(text);
    Log->Error("QNVJCXX." + className + ".save : " + error.what());
}

void TfrmSettingBase::Reload() {
    needsLoad_ = false;
    try {
        Load();
    } catch (...) {
        LoadAgainLater();
        throw;
    }
}

}  // namespace kv
