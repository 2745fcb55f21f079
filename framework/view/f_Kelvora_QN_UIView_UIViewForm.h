#pragma once

#include "framework/log/Kelvora_Log_Utils.h"
#include "framework/services/Kelvora_UIView_ProgressBar.h"
#include "framework/services/f_Kelvora_MsgMgr_DialogBox.h"
#include "framework/services/f_Kelvora_QN_HotspotIntf.h"
#include "framework/view/Kelvora_UIView_UIViewForm.h"
#include "framework/view/f_Kelvora_QN_GrayForm.h"
#include "framework/view/f_Kelvora_QN_UIView_Intf.h"

namespace kv {

class TFormShadow;

/// A view posts this to itself each time it is shown.
inline constexpr UINT WM_AFTERSHOW = WM_USER + 1001;

/// The base of every view, settings page and dialog. One overrides `LoadLayout`, `FormCreate` and
/// `FormDestroy`, and loads its data in `AfterShow`.
///
/// The host's views live by their interface references. A dialog is held in an `Owned` from `Make`, and
/// nobody takes a reference to it: dropping that would free it.
class TQNUIViewForm : public ViewImplements<TUIViewForm, IQNUIView> {
public:
    KV_DESCRIBED

    void RefreshCompany() override {}
    bool HostQuery() override { return true; }
    void HostNotify() override {}

    /// From `FormCreate` on, the view has a facade of its own until it is given one to share.
    const std::shared_ptr<TLogUtils>& GetLog() const { return log_; }
    /// Puts the facade's logger under this view's class.
    void SetLog(const std::shared_ptr<TLogUtils>& value);

    /// Views call these two around their modal dialogs. The request is noted, but the cover stays hidden.
    void ShowGrayForm(int /*alphaValue*/ = kCoverAlpha) { coverRequested_ = true; }
    void HideGrayForm() {}
    bool CoverRequested() const { return coverRequested_; }

    Ref<IMsgDialogBox> MsgDialogBox;
    /// It is closed when the view is freed.
    Ref<IProgressBar> ProgressBar;
    Ref<IHotSpotCollector> HotSpotMgr;
    String ImeName;
    /// Gives the window a drop shadow when it is next shown. Set it in `FormCreate` or later.
    bool ShadowForm = false;

    /// Fires after each show, when the window is on the screen and painted.
    TNotifyEvent AfterShow;

protected:
    void WndProc(TMessage& message) override;
    void DoCreate() override;
    void DoDestroy() override;
    void DoShow() override;

    virtual void GrayFormClick() {}

private:
    void DoGrayFormClick() { GrayFormClick(); }
    void HandleAfterShow();
    void ReleaseServices();

    std::shared_ptr<TLogUtils> log_;
    Owned<TfrmGrayForm> grayForm_;
    TFormShadow* shadow_ = nullptr;
    bool coverRequested_ = false;
};

}  // namespace kv
