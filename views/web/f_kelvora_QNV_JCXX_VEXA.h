#pragma once

#include "framework/common/Kelvora_Common_Invokable.h"
#include "framework/script/Kelvora_UIView_TridentUIView_Controler.h"
#include "framework/script/Kelvora_UIView_TridentUIView_External.h"
#include "framework/services/f_Kelvora_QN_QNB_SysOption_Intf.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/VexaLayout.h"

namespace kv {

/// The web invoicing page of the current company. It is built on the first show and again whenever the
/// company changes; its scripts reach the view as `window.external.container` and the browser as
/// `window.external.webbrowser`.
class TfrmVexa : public TQNUIViewForm, public TVexaLayout {
public:
    KV_DESCRIBED

    void RefreshCompany() override;

    TExternalManager* GetExternalManager() const { return externalManager_; }
    const TStringDynArray& GetAllowedObjects() const { return externalManager_->AllowedObjects; }
    void SetAllowedObjects(const TStringDynArray& value) { externalManager_->AllowedObjects = value; }

    /// The page's base address.
    String Url;
    Ref<IQNAccountMgr> AccountMgr;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override;

private:
    void EmbeddedWBMainGetExternal(TObject* sender, Ref<IDispatch>& external);
    void XPTillerLabel3Click();
    void DoAfterShow();
    /// Tells the user why, and leaves the browser as it is, when the company cannot have the page.
    void LoadPage();

    String FNsrsbh;
    bool FLoaded = false;
    Ref<IDispatch> FExternalDispatch;
    TExternalManager* externalManager_ = nullptr;
    TUIViewControler* FViewControler = nullptr;
    TWebbrowserControler* FBrowserControler = nullptr;
};

/// Lets the host record whether the company has bound the web invoicing service.
class TVexaInvoke : public TKVInvokableObject {
public:
    KV_DESCRIBED

    String Bound();
    String DisBound();
    /// Kept for callers that still send it; the invoicing point's name is not taken from here.
    String updateWdmc(String value);
};

}  // namespace kv
