#pragma once

#include "framework/services/f_Kelvora_QN_QNB_SysOption_Intf.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/business/f_Kelvora_QN_UIJCXX_ModalFormIntf.h"

namespace kv {

/// A page of the basic-settings view. That view owns it, embeds it, hands it its collaborators (the
/// inherited `MsgDialogBox` and `ProgressBar` among them) and asks it before leaving it.
class TfrmSettingBase : public TQNUIViewForm {
public:
    TfrmSettingBase();

    /// Reads the data of `Nsrsbh` into the controls.
    virtual void Load() = 0;
    /// Whether the controls hold changes that are not saved.
    virtual bool IsModified() = 0;
    /// Validates and saves. A page that answers false has told the user why.
    virtual bool Save() = 0;
    /// Loads once for each company. After a load that failed, the same number tries again.
    virtual void SetNsrsbh(const String& value);
    /// Offers to save the changes, and otherwise discards them. False when they could not be saved.
    virtual bool ConfirmLeave();

    /// Whether `SetNsrsbh` would have nothing to do.
    bool IsLoadedFor(const String& nsrsbh) const { return nsrsbh == Nsrsbh && !LoadFailed(); }

    Ref<IBasicInfoOperator> DataControl;
    Ref<IInvoiceKinds> InvoiceKinds;
    Ref<IThirdpartyAppKinds> ThirdpartyAppKinds;
    Ref<IQNAccountMgr> AccountMgr;
    Ref<IGoodsManager> GoodsManager;
    Ref<IUpdateGoodsTaxClassCodingInfo> UpdateGoodsTaxClassInfoManager;
    Ref<IIntelligentCodeForm> GoodsIntelligentCodeForm;
    /// The main view's facade, which keeps that view's category. Until it is handed one, the page's own.
    std::shared_ptr<TLogUtils> Log;

protected:
    void DoCreate() override;
    void DoDestroy() override;

    /// Empties what belongs to the previous company, so that none of it outlasts a load that fails.
    virtual void ForgetCompany() {}
    /// For a `Load` that deals with a failure itself: the next `SetNsrsbh` is to load again.
    void LoadAgainLater() { needsLoad_ = true; }
    bool LoadFailed() const { return needsLoad_ && !Nsrsbh.empty(); }
    /// Shows `text` and logs the cause under the page's class.
    void ReportSaveFailure(const String& className, const String& text, const std::exception& error);

    /// The taxpayer that the page is for. While the host switches companies, it is not the current one.
    String Nsrsbh;

private:
    void Reload();

    bool needsLoad_ = false;
};

}  // namespace kv
