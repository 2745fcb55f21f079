#pragma once

#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/GoodsManualCodeLayout.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/common/Behaviours.h"
#include "views/common/Lists.h"

namespace kv {

/// Lets the user pick the tax classification code of one goods name by hand. Set `GoodsName` and `SPFLBM`
/// before showing it; on `mrOk` the fields below them hold the chosen code.
class TFrm_GoodsManualCode : public TQNUIViewForm, public TGoodsManualCodeLayout {
public:
    KV_DESCRIBED

    Ref<IGoodsManager> GoodsManager;

    /// What to look for; each 查询 replaces it by what the user typed.
    String GoodsName;
    /// In: the code that the goods have now, which comes first. Out: the chosen one.
    String SPFLBM;
    // The chosen code's name, category, preferential-rate flag, preference text and policy flag.
    String SPFLMC;
    String SPFLLBMC;
    String YHSLVBZ;
    String YHSM;
    String XSYHBZ;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override { FDataSource.reset(); }

private:
    void DoAfterShow();
    void btnQueryClick();
    void btnConfirmClick();
    void btnCancelClick() { ModalResult = mrCancel; }
    static void GetComputedText(TVirtualNode* node, int column, String& text, const String& fieldName,
                                IDataRow& row);

    /// Searches for `GoodsName` and `SPFLBM`. A refusal leaves the list as it was.
    void LoadGoodsCodeInfo();

    std::unique_ptr<TKVDataSource> FDataSource;
    TPlaceholder inputBox_;
};

}  // namespace kv
