#pragma once

#include "framework/list/DataSource.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/SelectGoodsTaxClassLayout.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/common/Behaviours.h"

namespace kv {

/// The preference under which every goods of the classification is taxed at 1.5%.
inline constexpr char kReducedLevy[] = "按5%简易征收减按1.5%计征";

/// Lets the user choose one entry of the tax classification code table. With a goods name it first lists
/// what the business layer suggests for that name. The modal result is `mrOk` when a choice was made, and
/// only then do the `Selected...` values mean anything.
class TFrm_SelectGoodsTaxClass : public TQNUIViewForm, public TSelectGoodsTaxClassLayout {
public:
    KV_DESCRIBED

    Ref<IGoodsManager> GoodsManager;
    /// Shown in the title band.
    String TitleText;
    /// Empty: nothing is suggested.
    String GoodsName;
    /// Empty when the caller names none; "05" asks 百旺开票软件 whether the choice may be used.
    String AppType;

    String SelectedSPBM;
    String SelectedSPMC;
    String SelectedYHSM;
    /// The rate in per cent and "%", as in 13% or 0%.
    String SelectedRate;
    String SelectedYHSLVBZ;
    String SelectedXSYHBZ;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override { FDataSource.reset(); }

private:
    void DoAfterShow();
    void QueryTaxClasses();
    void GetComputedText(TVirtualNode* node, int column, String& text, const String& fieldName,
                         IDataRow& row);
    void Confirm();
    /// Fills the results from the chosen row.
    void TakeChoice(IDataRow& row);
    void btnCloseClick() { ModalResult = mrCancel; }

    std::unique_ptr<TKVDataSource> FDataSource;
    TPlaceholder nameBox_;
};

}  // namespace kv
