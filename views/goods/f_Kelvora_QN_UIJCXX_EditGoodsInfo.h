#pragma once

#include <map>

#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/EditGoodsInfoLayout.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SelectGoodsTaxClass.h"

namespace kv {

/// Adds a goods record or changes one, with its tax classification picked from the code table. The modal
/// result is `mrOk` when the record was saved.
///
/// Before the modal show the caller hands over its collaborators and lists, sets `AppType` and `EditMode`,
/// and to change a record fills `Goods` with it.
class TFrm_EditGoodsInfo : public TQNUIViewForm, public TEditGoodsInfoLayout {
public:
    KV_DESCRIBED

    Ref<IGoodsManager> GoodsManager;
    /// The names of the preferences, lent by the caller.
    const TStrings* PreferenceNames = nullptr;
    /// The exemption types of 百旺开票软件 as "name=code", lent by the caller.
    const TStrings* ExemptionKinds = nullptr;
    String AppType;
    /// A `TOperateMode`.
    int EditMode = omAdd;
    /// The dialog's own record, which is saved.
    Ref<IQN_JCXX_SPXX> Goods;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override { Goods = nullptr; }

private:
    void DoAfterShow();
    void ShowGoods();

    void FillTaxRates();
    void FillPreferenceTypes();
    /// Offers the preferences of a classification, given as one text.
    void SetPreferenceTypesText(const String& text);
    void EnableTaxFields(bool on);
    void SelectRate(const String& text);

    void btnHelpClick();
    void TakeTaxClass(const TFrm_SelectGoodsTaxClass& picker);
    void chkXSYHZCClick() { cbbYHLX->SetEnabled(chkXSYHZC->GetChecked()); }
    void btnCloseClick() { ModalResult = mrCancel; }

    void btnSaveClick();
    /// Runs the checks up to the classification's; false when one failed and the click ends.
    bool CheckInput(String& suffix);
    void FillGoods();
    void SaveGoods(const String& suffix);

    // What 百旺开票软件 adds to the steps above. For another application type these do nothing, or change
    // only the exemption types, which stay hidden.
    bool IsBaiWang() const;
    void ShowExternalSoftwareFields();
    void FillExemptionTypes();
    void cbbTaxRateChange();
    void TakeExternalSoftwareTaxClass();
    void edtSPMCChange();
    void FillExternalSoftwareFields();
    /// Gives the goods the code of 百旺开票软件's own that it has under its classification, asking the
    /// software for one when it is new, newly classified or has none.
    void UpdateExternalCode();
    /// The code of 百旺开票软件's own that the goods has under this classification; empty when none.
    String ExternalCodeUnder(const String& taxClass) const;
    /// Asks 百旺开票软件 for a code of its own under the goods' classification; false when it made none.
    bool RequestExternalCode(String& code);

    /// The trimmed goods name for which a code was picked with 百旺开票软件.
    String FCodedName;
    /// The classification that the record had when it was loaded.
    String FLoadedSSFLBM;
    /// The codes of 百旺开票软件's own that the goods has, by the classification that each was made under:
    /// the one that it was loaded with, and the last that the software made for it under each since.
    std::map<String, String> FExternalCodes;
};

}  // namespace kv
