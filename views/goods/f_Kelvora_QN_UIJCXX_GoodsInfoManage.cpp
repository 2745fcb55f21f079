/*
 * Lists the goods found by the search box or by the conditions popup, and lets the user edit,
 * delete, import, export and classify them. Showing the view first loads the two lists that it
 * lends to its dialogs, then queries the rows. FQueryMode remembers which kind of query last
 * succeeded, and ReloadGoods runs that kind again after edits and code assignments. The edit
 * dialog and the classification picker are made for each use, while the conditions popup stays,
 * because its conditions serve later reloads.
 */
#include "views/goods/f_Kelvora_QN_UIJCXX_GoodsInfoManage.h"

#include "framework/common/Kelvora_Common_HashList.h"
#include "framework/list/TickedRows.h"
#include "framework/services/ServiceHelpers.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Format.h"
#include "resources/columns/GoodsColumns.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_EditGoodsInfo.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SelectGoodsTaxClass.h"

namespace kv {
namespace {

constexpr TCatalogueTexts kTexts{
    .SearchHint = "名称/编码",
    .NothingToModify = "请选择一条商品",
    .NothingToDelete = "请选择要删除的商品信息。",
    .ConfirmDelete = "确定要删除选中的商品信息吗？",
    .NothingToExport = "请选择需要导出的商品信息。",
    .Exported = "商品信息导出成功,本次共导出%d条商品记录。",
    .Imported = "本次成功导入商品:%d条, 失败:%d条",
    .Template = "商品信息导入模板",
};

double UnitPrice(IDataRow& row) {
    return row.GetFloatValue("DJ");
}

// Adds the tax to DJ, so it fits only a row whose HSJBZ is not set; both callers test that flag
// first. DJ 100 with SLV 0.13 gives 113.
double TaxIncludedPrice(IDataRow& row) {
    return UnitPrice(row) * (row.GetFloatValue("SLV") + 1);
}

}  // namespace

void TFrm_GoodsInfoManage::GetComputedText(TVirtualNode*, int column, String& text, const String&,
                                           IDataRow& row) {
    // A row with HSJBZ set has the tax in DJ already, and adding it again would count it twice.
    // Columns other than these two keep the text they came with.
    if (column == kTaxIncludedPriceColumn)
        text = FloatToStr(row.GetBooleanValue("HSJBZ") ? UnitPrice(row) : TaxIncludedPrice(row));
    if (column == kPreferenceColumn) text = YesNoText(SameText(FieldText(row, "XSYHZC"), "Y"));
}

const TClassInfo TFrm_GoodsInfoManage::Info =
    Describe<TFrm_GoodsInfoManage, TQNUIViewForm>("TFrm_GoodsInfoManage",
                                                  "f_Kelvora_QN_UIJCXX_GoodsInfoManage")
        .Property("GoodsManager", &TFrm_GoodsInfoManage::GoodsManager)
        .Property("GoodsInfoQueryCondition", &TFrm_GoodsInfoManage::GoodsInfoQueryCondition)
        .Property("BasicInfoOperator", &TFrm_GoodsInfoManage::BasicInfoOperator)
        .Property("GoodsIntelligentCodeForm", &TFrm_GoodsInfoManage::GoodsIntelligentCodeForm)
        .Property("PreferentialdutyKinds", &TFrm_GoodsInfoManage::PreferentialdutyKinds);

void TFrm_GoodsInfoManage::RefreshCompany() {
    TCatalogueView::RefreshCompany();
    FollowCompany();
}

void TFrm_GoodsInfoManage::FormCreate() {
    UseFrame(*this, kTexts, kGoodsColumns, GetComputedText);
    btnAutoAssignCode->OnClick = Handler(this, &TFrm_GoodsInfoManage::btnAutoAssignCodeClick);
    btnBatchAssignCode->OnClick = Handler(this, &TFrm_GoodsInfoManage::btnBatchAssignCodeClick);
    btnGetKPJGoodsInfo->OnClick = Handler(this, &TFrm_GoodsInfoManage::btnGetKPJGoodsInfoClick);
    btnQuery->OnClick = Handler(this, &TFrm_GoodsInfoManage::btnQueryClick);
    UsePressedLook({btnAutoAssignCode, btnBatchAssignCode, btnGetKPJGoodsInfo});
    // Made once and kept until FormDestroy, since QueryGoods reads the conditions back from it at
    // each later reload.
    FQueryCase = Make<TFrm_SetGoodsInfoQueryCase>();
    FNsrsbh = CurrentNsrsbh();
    AfterShow = Handler(this, &TFrm_GoodsInfoManage::DoAfterShow);
}

void TFrm_GoodsInfoManage::DoAfterShow() {
    LoadDiscountKinds();
    LoadPreferentialKinds();
    ReloadGoods();
    FollowCompany();
}

void TFrm_GoodsInfoManage::ReloadGoods() {
    ShowingRefusal([this] { ShowRows(QueryGoods(FQueryMode)); });
}

void TFrm_GoodsInfoManage::FormDestroy() {
    FQueryCase.reset();
    TCatalogueView::FormDestroy();
}

// Neither the search text nor the conditions are stored with the mode: they are read from the
// search box or the popup at the time of the call.
Ref<IDataSet> TFrm_GoodsInfoManage::QueryGoods(TQueryMode mode) {
    if (mode == qmConditions)
        return GoodsManager->GetGoodsInfoByConditions(FQueryCase->GetGoodsInfoQueryCondition());
    return GoodsManager->GetGoodsInfoByCodeOrName(searchBox_.Text());
}

void TFrm_GoodsInfoManage::btnSearchClick() {
    ShowingRefusal([this] {
        ShowRows(QueryGoods(qmSearchBox));
        // The mode changes only after the rows are shown, so a refused search leaves ReloadGoods
        // with the kind of query that worked before.
        FQueryMode = qmSearchBox;
    });
}

void TFrm_GoodsInfoManage::btnQueryClick() {
    // The popup hangs from the button, flush with its right edge.
    const TPoint corner = btnQuery->ClientToScreen({btnQuery->GetWidth(), btnQuery->GetHeight()});
    FQueryCase->SetLeft(corner.X - FQueryCase->GetWidth());
    FQueryCase->SetTop(corner.Y);
    FQueryCase->MsgDialogBox = MsgDialogBox;
    FQueryCase->SetGoodsInfoQueryCondition(GoodsInfoQueryCondition);
    FQueryCase->PreferenceNames = &FPreferenceNames;
    if (FQueryCase->ShowModal() != mrOk) return;

    ShowRows(QueryGoods(qmConditions));
    FQueryMode = qmConditions;
}

String TFrm_GoodsInfoManage::GetAppType() {
    const Ref<IIssueBasicInfo> issue = BasicInfoOperator->GetIssueBasicInfo();
    if (!issue) {
        MsgDialogBox->ShowError("基础信息接口获取失败！");
        return {};
    }
    return issue->GetAppType();
}

void TFrm_GoodsInfoManage::LoadDiscountKinds() {
    ShowingRefusal([this] {
        const Ref<IDataSet> kinds = GoodsManager->GetDiscountKinds();
        // Returning before Clear keeps the names of an earlier load when the query finds none. The
        // exemption types are cleared first instead, so they can end up empty.
        if (!kinds || kinds->IsEmpty()) return;
        FPreferenceNames.Clear();
        for (kinds->First(); !kinds->Eof(); kinds->Next())
            FPreferenceNames.Add(Trim(kinds->GetStringValue("YHZCMC")));
    });
}

void TFrm_GoodsInfoManage::LoadPreferentialKinds() {
    FExemptionKinds.Clear();
    if (!PreferentialdutyKinds) return MsgDialogBox->ShowInfo("IPreferentialdutyKinds未注入.");
    for (int index = 0; index < PreferentialdutyKinds->GetCount(); ++index) {
        const Ref<IPreferentialdutyKindItem> kind = PreferentialdutyKinds->GetPreferentialdutyKind(index);
        // Kinds of other application types are left out. A kind named A with code 01 is stored as
        // "A=01", the form in which the edit dialog expects it.
        if (SameText(kind->GetAppCode(), kAppTypeBaiWang))
            FExemptionKinds.Add(kind->GetKindName() + "=" + kind->GetKindCode());
    }
}

void TFrm_GoodsInfoManage::btnNewlyAddClick() {
    EditGoods(omAdd, [](IQN_JCXX_SPXX&) {});
}

void TFrm_GoodsInfoManage::ModifyRow(IDataRow& row) {
    // Capturing the row by reference is enough, because EditGoods calls this loader once, before
    // the dialog is shown, and does not keep it.
    EditGoods(omModify, [&row](IQN_JCXX_SPXX& goods) {
        const auto text = [&row](const char* field) { return FieldText(row, field); };
        goods.SetSPBM(text("SPBM"));
        goods.SetSPMC(text("SPMC"));
        goods.SetGGXH(text("GGXH"));
        goods.SetJLDW(text("JLDW"));
        goods.SetDJ(row.GetFloatValue("DJ"));
        goods.SetSLV(row.GetFloatValue("SLV"));
        goods.SetHSJBZ(row.FieldByName("HSJBZ")->AsInteger());
        goods.SetBZ(text("BZ"));
        goods.SetSSFLBM(text("SSFLBM"));
        goods.SetSSFLMC(text("SSFLMC"));
        goods.SetXSYHZC(text("XSYHZC"));
        goods.SetYHZCDM(text("YHZCDM"));
        goods.SetYHSLVBZ(text("YHSLVBZ"));
        goods.SetBWSPFLBM(text("BWSPFLBM"));
    });
}

void TFrm_GoodsInfoManage::EditGoods(TOperateMode mode,
                                     const std::function<void(IQN_JCXX_SPXX& goods)>& load) {
    const Owned<TFrm_EditGoodsInfo> dialog = Make<TFrm_EditGoodsInfo>();
    dialog->MsgDialogBox = MsgDialogBox;
    dialog->ProgressBar = ProgressBar;
    dialog->GoodsManager = GoodsManager;
    dialog->PreferenceNames = &FPreferenceNames;
    dialog->ExemptionKinds = &FExemptionKinds;
    dialog->AppType = GetAppType();
    dialog->EditMode = mode;
    // Fills the dialog's own record, so editing does not touch the list row. It must run before
    // ShowModal, because the dialog expects a record to change to be in Goods by then.
    load(*dialog->Goods);

    ShowGrayForm(kCoverAlpha);
    // Removes the cover on every way out, also when the dialog throws. It runs at the end of the
    // function, so the cover is still up during the reload.
    const Finally uncover{[this] { HideGrayForm(); }};
    if (dialog->ShowModal() == mrOk) ReloadGoods();
}

void TFrm_GoodsInfoManage::DeleteTickedRows() {
    GoodsManager->DeleteGoodsInfo(TickedIntegers(*FDataSource, "SPID"));
}

void TFrm_GoodsInfoManage::ImportFile(const String& fileName, int& successCount, int& failCount) {
    GoodsManager->ImportSPXX(fileName, successCount, failCount);
}

TStringDynArray TFrm_GoodsInfoManage::ExportCells(IDataRow& row) {
    const auto text = [&row](const char* field) { return FieldText(row, field); };
    // The text of DJ goes out unchanged when it holds the tax. Otherwise the price is computed
    // and, unlike on screen, fixed to two decimals: DJ 9.99 with SLV 0.13 is 11.2887 and is
    // exported as 11.29.
    const String taxIncludedPrice =
        row.GetBooleanValue("HSJBZ") ? text("DJ") : FloatToFixed(TaxIncludedPrice(row), 2);
    return {
        text("SPBM"),   text("SPMC"),     text("SLV"),    text("GGXH"),   text("JLDW"),
        text("DJ"),     taxIncludedPrice, text("SSFLBM"), text("SSFLMC"), YesNoText(text("XSYHZC") == "Y"),
        text("YHZCDM"), text("BZ")};
}

void TFrm_GoodsInfoManage::btnGetKPJGoodsInfoClick() {
    ProgressScope progress{ProgressBar, "正在获取开票机商品信息..."};
    try {
        GoodsManager->GetBillingMachineGoodsInfo();
    } catch (const KVMsgException& error) {
        // Closed before the message, so that the progress display is not still up behind it. The
        // refusal ends the click here, without a reload.
        progress.Close();
        return MsgDialogBox->ShowInfo(error.what());
    }
    progress.Close();
    MsgDialogBox->ShowInfo("开票机商品信息获取成功。");
    ReloadGoods();
}

void TFrm_GoodsInfoManage::btnBatchAssignCodeClick() {
    if (!HasTickedRows()) return MsgDialogBox->ShowInfo("请选择至少一条需要赋码的商品。");
    const TIntegerDynArray ids = TickedIntegers(*FDataSource, "SPID");
    const std::optional<TTaxClassChoice> choice = PickTaxClass("批量赋码");
    if (!choice) return;

    const String appType = GetAppType();
    ShowingProgress("正在进行批量赋码...", [&] {
        GoodsManager->BatchAssignCode(ids, choice->Code, choice->Name, choice->Preference, appType);
        ReloadGoods();
    });
}

std::optional<TFrm_GoodsInfoManage::TTaxClassChoice> TFrm_GoodsInfoManage::PickTaxClass(const String& title) {
    const Owned<TFrm_SelectGoodsTaxClass> picker = Make<TFrm_SelectGoodsTaxClass>();
    picker->MsgDialogBox = MsgDialogBox;
    picker->GoodsManager = GoodsManager;
    // GoodsName stays empty because the code is meant for several goods, so the picker opens with
    // its plain query instead of suggestions for one name.
    picker->TitleText = title;
    ShowGrayForm(kCoverAlpha);
    {
        // The inner block takes the cover away as soon as the picker closes, whichever way, before
        // the caller goes on to its progress display.
        const Finally uncover{[this] { HideGrayForm(); }};
        if (picker->ShowModal() != mrOk) return std::nullopt;
    }
    return TTaxClassChoice{picker->SelectedSPBM, picker->SelectedSPMC, picker->SelectedYHSM};
}

void TFrm_GoodsInfoManage::btnAutoAssignCodeClick() {
    const Ref<IDataSet> goods = FDataSource->GetDataSet();
    if (!goods || goods->IsEmpty()) return;
    const Ref<IIssueBasicInfo> issue = BasicInfoOperator->GetIssueBasicInfo();
    if (!issue) return;

    // Goes through all the listed goods, ticked or not. The application type decides which code
    // field counts as missing: BWSPFLBM for 百旺开票软件, otherwise SSFLBM.
    const TStringDynArray names = UncodedNames(*goods, issue->GetAppType() == kAppTypeBaiWang);
    if (names.empty()) return MsgDialogBox->ShowInfo("商品列表中未找到需要赋码的商品。");
    GoodsIntelligentCodeForm->SetUnassignedCodeHwmcList(names);
    if (GoodsIntelligentCodeForm->ShowModal() == mrOk) ReloadGoods();
}

TStringDynArray TFrm_GoodsInfoManage::UncodedNames(IDataSet& goods, bool bwCodes) const {
    constexpr unsigned kNameBuckets = 97;
    const Owned<THashStringList> taken = Make<THashStringList>(kNameBuckets);
    // Folding bytes would make different Chinese names equal.
    taken->CaseSensitive = true;
    TStringDynArray names;
    for (int record = 0; record < goods.RecordCount(); ++record) {
        const Ref<IDataRow> row = goods.GetRow(record);
        const String name = Trim(FieldText(*row, "SPMC"));
        // Add gives a negative result for a name already taken. It is reached only for a row
        // without a code, so a coded row does not reserve its name: a coded A followed by two
        // uncoded A rows yields one A.
        if (FieldText(*row, bwCodes ? "BWSPFLBM" : "SSFLBM").empty() && taken->Add(name) >= 0)
            names.push_back(name);
    }
    return names;
}

}  // namespace kv
