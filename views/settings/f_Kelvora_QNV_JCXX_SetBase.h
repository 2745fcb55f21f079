#pragma once

#include "framework/services/f_Kelvora_QN_QNB_SysOption_Intf.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/business/f_Kelvora_QN_UIJCXX_ModalFormIntf.h"

namespace kv {

/// A page of the basic-settings view. That view owns it, embeds it, hands it its collaborators (the
/// inherited `MsgDialogBox` and `ProgressBar` among them) and asks it before leaving it.
///
/// A page loads once for each company that it is told. What follows a load that fails is decided here; a
/// page supplies its `Load`, what `ForgetCompany` empties, and the failures that its `Load` deals with
/// itself (`LoadAgainLater`, `LoadNothingYet`):
/// - A new number first empties the page, so that nothing of the last company is shown or saved as the
///   new one's.
/// - The next `SetNsrsbh` with the same number loads again: coming back to the page is how the user asks.
/// - Until a load for its company has got through, the page holds none of that company's data, and its
///   `Save` writes nothing (`CheckHoldsCompany`): its empty edits are not what the company has stored.
/// - A reload that was to throw changes away and fails is reported, and the user may still leave.
class TfrmSettingBase : public TQNUIViewForm {
public:
    TfrmSettingBase();

    /// Reads the data of `Nsrsbh` into the controls.
    virtual void Load() = 0;
    /// Whether the controls hold changes that are not saved.
    virtual bool IsModified() = 0;
    /// Validates and saves. A page that answers false has told the user why.
    virtual bool Save() = 0;
    /// Loads when the number is new, and again after a load for it failed.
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

    /// Empties what belongs to the page's company.
    virtual void ForgetCompany() {}
    /// For a `Load` that deals with its failure itself. The page keeps what it held.
    void LoadAgainLater() { needsLoad_ = true; }
    /// For a `Load` that may not read now: the page holds nothing, and loads when it is next told its number.
    void LoadNothingYet();
    bool LoadFailed() const { return needsLoad_ && !Nsrsbh.empty(); }
    /// Throws while the page holds nothing that it loaded for its company.
    void CheckHoldsCompany() const;
    /// Shows `text` and logs the cause under the page's class.
    void ReportSaveFailure(const String& className, const String& text, const std::exception& error);

    /// The taxpayer that the page is for. While the host switches companies, it is not the current one.
    String Nsrsbh;

private:
    void Reload();

    bool needsLoad_ = false;
    /// Whether a load for `Nsrsbh` has got through since the number was set.
    bool holdsCompany_ = false;
};

}  // namespace kv
