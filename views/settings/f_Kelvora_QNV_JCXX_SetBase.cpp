/*
 * Carries the load, leave and save rules that the settings pages share. `SetNsrsbh` and a refused
 * save both end in `Reload`, which records in two flags whether the last load needs repeating and
 * whether the page holds its company's data.
 */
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
    // After a failed load the same number gets this far too. It is no change, so the page is not
    // emptied but goes straight to `Reload`.
    if (Changes(Nsrsbh, value)) {
        holdsCompany_ = false;
        ForgetCompany();
    }
    if (!Nsrsbh.empty()) Reload();
}

bool TfrmSettingBase::ConfirmLeave() {
    if (!IsModified()) return true;
    // The answer of `Save` is passed on, so a save that is refused keeps the user on the page.
    if (MsgDialogBox->ShowQuestion("当前设置已经变化，是否保存？") == kAnswerYes) return Save();
    // Kept on the page while the reload fails, the user could only get off it by saving what they refused.
    Application().Guard([this] { Reload(); });
    return true;
}

void TfrmSettingBase::LoadNothingYet() {
    holdsCompany_ = false;
    ForgetCompany();
    LoadAgainLater();
}

void TfrmSettingBase::CheckHoldsCompany() const {
    if (!holdsCompany_) throw Exception{"当前企业的设置未能读取，未保存。"};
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
    // Cleared before `Load`, because `Load` may set it again through `LoadAgainLater` or
    // `LoadNothingYet` without throwing. The test at the end relies on that.
    needsLoad_ = false;
    try {
        Load();
    } catch (...) {
        LoadAgainLater();
        throw;
    }
    if (!needsLoad_) holdsCompany_ = true;
}

}  // namespace kv
