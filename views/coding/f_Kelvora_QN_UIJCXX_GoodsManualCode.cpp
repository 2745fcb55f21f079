/*
 * Searches the tax classification codes for one goods name and hands the picked one back through
 * the form's public fields. When shown with a name it searches at once with that name and the
 * current code; later searches use what the user typed. Confirming copies the selected row into
 * the fields and then ends with `mrOk`, so callers should read them only after that result.
 */
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsManualCode.h"

#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "platform/rtl/ClassInfo.h"
#include "resources/columns/CodingColumns.h"

namespace kv {

const TClassInfo TFrm_GoodsManualCode::Info =
    Describe<TFrm_GoodsManualCode, TQNUIViewForm>("TFrm_GoodsManualCode",
                                                  "f_Kelvora_QN_UIJCXX_GoodsManualCode")
        .Property("GoodsManager", &TFrm_GoodsManualCode::GoodsManager);

void TFrm_GoodsManualCode::FormCreate() {
    ShadowForm = true;
    FDataSource = BindList(vstGoodsCodeInfo, kManualCodeColumns, GetComputedText);
    inputBox_.Attach(*edtInput, "商品名称/关键字");
    btnQuery->OnClick = Handler(this, &TFrm_GoodsManualCode::btnQueryClick);
    btnConfirm->OnClick = Handler(this, &TFrm_GoodsManualCode::btnConfirmClick);
    btnCancel->OnClick = Handler(this, &TFrm_GoodsManualCode::btnCancelClick);
    // A double click runs the confirm handler, so it checks for a chosen row too; the button's
    // handler has to be assigned first.
    vstGoodsCodeInfo->OnDblClick = btnConfirm->OnClick;
    UseTitleBand(*this, *this, btnCancel->OnClick);
    AfterShow = Handler(this, &TFrm_GoodsManualCode::DoAfterShow);
}

void TFrm_GoodsManualCode::GetComputedText(TVirtualNode*, int column, String& text, const String&,
                                           IDataRow&) {
    // Every text but exactly "Y" counts as no, an empty one included.
    if (column == kManualPreferenceColumn) text = YesNoText(text == "Y");
}

void TFrm_GoodsManualCode::DoAfterShow() {
    // Without a name nothing is searched, and the box keeps its hint until the user types.
    if (GoodsName.empty()) return;
    inputBox_.SetText(GoodsName);
    LoadGoodsCodeInfo();
}

void TFrm_GoodsManualCode::btnQueryClick() {
    GoodsName = inputBox_.Text();
    // The old code belongs to the name that the dialog was opened with, so a typed search goes
    // without it. The caller's row is not affected unless the user confirms.
    SPFLBM.clear();
    LoadGoodsCodeInfo();
}

void TFrm_GoodsManualCode::LoadGoodsCodeInfo() {
    try {
        const Ref<IDataSet> codes = GoodsManager->GetGoodsTaxCodeInfoByGoodsName(GoodsName, SPFLBM);
        if (!codes) return vstGoodsCodeInfo->Clear();
        FDataSource->Bind(codes);
    } catch (const KVMsgException& error) {
        MsgDialogBox->ShowError(String{"LoadGoodsCodeInfo出错,错误原因:"} + error.what());
    }
}

void TFrm_GoodsManualCode::btnConfirmClick() {
    const Ref<IDataRow> row = FDataSource->GetRow(vstGoodsCodeInfo->GetFirstSelected());
    // With no row chosen the dialog stays open and the fields keep their values.
    if (!row) return MsgDialogBox->ShowInfo("请选择商品对应的税收分类编码。");
    SPFLBM = Trim(FieldText(*row, "SPFLBM"));
    SPFLMC = Trim(FieldText(*row, "SPFLMC"));
    SPFLLBMC = Trim(FieldText(*row, "SPFLLBMC"));
    YHSLVBZ = FieldText(*row, "YHSLVBZ");
    YHSM = FieldText(*row, "YHSM");
    XSYHBZ = FieldText(*row, "XSYHBZ");
    ModalResult = mrOk;
}

}  // namespace kv
