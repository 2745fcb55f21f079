/*
 * Lets the user pick one entry of the tax classification table and hands it back in the Selected
 * fields. The caller sets the collaborators, the title and, where it has them, GoodsName and
 * AppType before the modal show. The list opens with suggestions for the goods name, or with the
 * plain query when there is no name, and the query button can replace it later. Confirm checks the
 * ticked row and sets mrOk; only then do the Selected fields hold an accepted choice.
 */
#include "views/goods/f_Kelvora_QN_UIJCXX_SelectGoodsTaxClass.h"

#include "framework/list/TickedRows.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Format.h"
#include "resources/columns/GoodsTaxClassColumns.h"
#include "views/common/Lists.h"

namespace kv {
namespace {

constexpr char kNameHint[] = "名称/关键字";
/// 百旺开票软件 says so while it uses codes of its own.
constexpr char kOwnCodeMode[] = "1";

double FieldFloat(IDataRow& row, const String& fieldName) {
    const Ref<IField> field = row.FieldByName(fieldName);
    return field ? field->AsFloat() : 0;
}

}  // namespace

const TClassInfo TFrm_SelectGoodsTaxClass::Info =
    Describe<TFrm_SelectGoodsTaxClass, TQNUIViewForm>("TFrm_SelectGoodsTaxClass",
                                                      "f_Kelvora_QN_UIJCXX_SelectGoodsTaxClass")
        .Property("GoodsManager", &TFrm_SelectGoodsTaxClass::GoodsManager);

void TFrm_SelectGoodsTaxClass::FormCreate() {
    ShadowForm = true;
    FDataSource = BindList(vstGoodsTaxClassInfo, kGoodsTaxClassColumns,
                           Handler(this, &TFrm_SelectGoodsTaxClass::GetComputedText));
    nameBox_.Attach(*edtSSFLMC, kNameHint);
    btnQuery->OnClick = Handler(this, &TFrm_SelectGoodsTaxClass::QueryTaxClasses);
    btnConfirm->OnClick = Handler(this, &TFrm_SelectGoodsTaxClass::Confirm);
    // Shares the confirm handler, so this must come after btnConfirm->OnClick is set.
    vstGoodsTaxClassInfo->OnDblClick = btnConfirm->OnClick;
    btnClose->OnClick = Handler(this, &TFrm_SelectGoodsTaxClass::btnCloseClick);
    UseTitleBand(*this, *this, btnClose->OnClick);
    AfterShow = Handler(this, &TFrm_SelectGoodsTaxClass::DoAfterShow);
}

void TFrm_SelectGoodsTaxClass::DoAfterShow() {
    lblTitle->SetCaption(TitleText);
    lblCurrentGoodsName->SetCaption({});
    if (GoodsName.empty()) return QueryTaxClasses();

    lblCurrentGoodsName->SetCaption("当前商品:  " + GoodsName);
    try {
        const Ref<IDataSet> suggested = GoodsManager->GetTaxClassDataSetByGoodsName(GoodsName);
        // Without a suggestion nothing is bound, and the user can still query by hand.
        if (!suggested || suggested->IsEmpty()) return;
        FDataSource->Bind(suggested);
        TVirtualNode* first = vstGoodsTaxClassInfo->GetFirst();
        vstGoodsTaxClassInfo->SetSelected(first, true);
        vstGoodsTaxClassInfo->SetFocusedNode(first);
    } catch (const KVMsgException& error) {
        MsgDialogBox->ShowException(error);
    }
}

void TFrm_SelectGoodsTaxClass::QueryTaxClasses() {
    try {
        // Summary items are never chosen, nor entries that are no longer available.
        const Ref<IDataSet> found =
            GoodsManager->GetGoodsTaxClassInfo(TrimmedText(edtSSFLBM), nameBox_.Text(), "N", "Y");
        // A null result keeps the rows shown, while an empty data set is still bound in their
        // place.
        if (found) FDataSource->Bind(found);
    } catch (const KVMsgException& error) {
        MsgDialogBox->ShowException(error);
    }
}

void TFrm_SelectGoodsTaxClass::GetComputedText(TVirtualNode*, int column, String& text, const String&,
                                               IDataRow& row) {
    if (column == kCodeLengthColumn) text = IntToStr(std::ssize(FieldText(row, "SPBM")));
    if (column == kPreferenceFlagColumn) text = YesNoText(SameText(FieldText(row, "XSYHBZ"), "Y"));
}

void TFrm_SelectGoodsTaxClass::Confirm() {
    const Ref<IDataRow> row = FirstTickedRow(*FDataSource);
    if (!row) return MsgDialogBox->ShowInfo("请选择一个商品税收分类。");
    try {
        // The mode is asked for only with 百旺开票软件, since the first test fails for other types. A
        // refusal of that call also ends the click, so no choice is accepted while the mode is
        // unknown.
        if (SameText(AppType, kAppTypeBaiWang) && SameText(GoodsManager->GetBWSSFLBMUseMode(), kOwnCodeMode))
            return MsgDialogBox->ShowWarning(
                "请打开百旺开票软件，在参数设置中，选择使用统一税收分类编码模式。");
    } catch (const KVMsgException& error) {
        return MsgDialogBox->ShowException(error);
    }

    // Comes before the question, which depends on SelectedYHSM. Answering no leaves the Selected
    // fields filled but ModalResult unchanged, so the dialog stays open for another choice.
    TakeChoice(*row);
    if (SameText(SelectedYHSM, kReducedLevy) &&
        MsgDialogBox->ShowQuestion(
            "您选择的税收分类享受减按征收优惠政策，赋码后，选中商品的税率统一调整为1.5%，是否继续？") ==
            kAnswerNo)
        return;
    ModalResult = mrOk;
}

void TFrm_SelectGoodsTaxClass::TakeChoice(IDataRow& row) {
    SelectedSPBM = FieldText(row, "SPBM");
    SelectedSPMC = FieldText(row, "SPMC");
    SelectedYHSM = FieldText(row, "YHSM");
    // ZZSSL is a fraction: 0.06 becomes "6%". A row without that field gives "0%", through the
    // zero that FieldFloat returns.
    SelectedRate = FloatToStr(FieldFloat(row, "ZZSSL") * 100) + "%";
    SelectedYHSLVBZ = FieldText(row, "YHSLVBZ");
    SelectedXSYHBZ = FieldText(row, "XSYHBZ");
}

}  // namespace kv
