#pragma once

#include <map>

#include "resources/layouts/JcxxMainLayout.h"
#include "views/settings/f_Kelvora_QNV_JCXX_SetBase.h"

namespace kv {

/// The basic-settings view: a row of tabs above one page at a time. It makes each page when it is first
/// wanted, and keeps the page that shows in step with the current company.
class TfrmJcxxMain : public TQNUIViewForm, public TJcxxMainLayout {
public:
    KV_DESCRIBED

    void RefreshCompany() override;

    /// Null until the view has been shown.
    TfrmSettingBase* CurrentPage() const { return currentPage_; }
    void SetDataControl(const Ref<IBasicInfoOperator>& value) { DataControl = value; }

    // The view only hands these down.
    Ref<IBasicInfoOperator> DataControl;
    Ref<IInvoiceKinds> InvoiceKinds;
    Ref<IThirdpartyAppKinds> ThirdpartyAppKinds;
    Ref<IQNAccountMgr> AccountMgr;
    Ref<IGoodsManager> GoodsManager;
    Ref<IUpdateGoodsTaxClassCodingInfo> UpdateGoodsTaxClassInfoManager;
    Ref<IIntelligentCodeForm> GoodsIntelligentCodeForm;
    /// The base address of the scan-code invoicing page.
    String SmkpUrl;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override;

private:
    void FormPaint();
    void OnAfterShow();
    void FormTurnPage(TObject* sender, bool forward);
    void lbSoftSetClick();
    void lbSsFlbmClick();
    void lbQdSetClick();
    void lbQyxxClick();
    void lbCYXXClick();
    /// The page takes the view's base address each time it is brought up.
    void lbSmkpszClick();

    /// The tab's page, made now if need be.
    template <class Page>
    Page& PageOf(const TXPTillerLabel* tab);
    void SelectTab(TXPTillerLabel* tab, TfrmSettingBase& page);
    /// False when the current page may not be left. A page whose load throws is shown all the same.
    bool ShowSettingView(TfrmSettingBase& page);
    void HandDown(TfrmSettingBase& page) const;
    void HighlightTab(TXPTillerLabel& tab);
    /// Has the current page show the current company.
    void FollowCompany();

    std::map<const TXPTillerLabel*, Owned<TfrmSettingBase>> pages_;
    TfrmSettingBase* currentPage_ = nullptr;
    /// The company that was current when the view last looked.
    String nsrsbh_;
    /// A switch handles messages as it goes, and one of them may be a click on another tab.
    bool switching_ = false;
};

}  // namespace kv
