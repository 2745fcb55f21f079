/*
 * Shows the tax classification table through filters and brings it up to date on request. Showing
 * the page and the search button both run the same query. The update button goes through three
 * steps, each of which runs only if the one before succeeded: check that an update is due, fetch
 * the table, then offer intelligent coding for goods without a code. The time of the last update
 * is written only after a successful fetch, and it decides whether the next one is due.
 */
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsTaxClassCoding.h"

#include "framework/services/ServiceHelpers.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "platform/rtl/DateTime.h"
#include "resources/columns/CodingColumns.h"
#include "views/common/Combos.h"

namespace kv {
namespace {

/// How the time of the last update is kept.
constexpr char kUpdateTimeFormat[] = "yyyy-mm-dd hh:nn:ss";
/// The bureau publishes no new table within a day.
constexpr TDateTime kUpdateInterval = 1;

const std::vector<TComboItem> kFlagItems{{"全部", ""}, {"是", "Y"}, {"否", "N"}};

}  // namespace

void TFrm_GoodsTaxClassCoding::FormCreate() {
    FillCombo(*cbbSummItems, kFlagItems, 0);
    FillCombo(*cbbAvailableStatus, kFlagItems, 0);
    FDataSource = BindList(vstGoodsInfo, kTaxClassColumns, GetComputedText);
    nameBox_.Attach(*edtSSFLMC, "分类名称/关键字");
    btnSeek->OnClick = Handler(this, &TFrm_GoodsTaxClassCoding::btnSeekClick);
    btnUpdate->OnClick = Handler(this, &TFrm_GoodsTaxClassCoding::btnUpdateClick);
    AfterShow = Handler(this, &TFrm_GoodsTaxClassCoding::DoAfterShow);
}

void TFrm_GoodsTaxClassCoding::GetComputedText(TVirtualNode*, int column, String& text, const String&,
                                               IDataRow& row) {
    // The code's length is not a field of the data; it is counted from `SPBM` for each row.
    if (column == kCodeLengthColumn) text = IntToStr(CharCount(FieldText(row, "SPBM")));
}

void TFrm_GoodsTaxClassCoding::QueryTaxClassCodes() {
    try {
        // Read through the placeholder and not from the edit itself, or the grey hint would be
        // searched for as a name.
        const String name = nameBox_.Text();
        const String summary = cbbSummItems->SelectedRelateItem();
        const String available = cbbAvailableStatus->SelectedRelateItem();
        FDataSource->Bind(
            GoodsManager->GetGoodsTaxClassInfo(TrimmedText(edtSSFLBM), name, summary, available));
    } catch (const KVMsgException& error) {
        MsgDialogBox->ShowException(error);
    }
}

void TFrm_GoodsTaxClassCoding::btnUpdateClick() {
    if (UpdateIsDue() && UpdateTaxClassCodes()) OfferIntelligentCoding();
}

bool TFrm_GoodsTaxClassCoding::UpdateIsDue() {
    // A time that cannot be read tells nothing, as if there were none.
    const std::optional<TDateTime> last =
        TryStrToDateTime(Trim(UpdateGoodsTaxClassInfoManager->GetLatestUpdateTime()));
    const Ref<IIssueBasicInfo> issueInfo = DataControl->GetIssueBasicInfo();
    // Checked before the time, so without the basic information no update runs, even an overdue
    // one. The comma shows the message and then returns false.
    if (!issueInfo) return MsgDialogBox->ShowInfo("基础信息接口未注入。"), false;
    // A time still to come says only that the clock has been put back since.
    const TDateTime now = Now();
    // `TDateTime` counts in days, so 1 is 24 hours. After an update at 10:00, a try at 09:00 the
    // next day gives about 0.96 and is not due, while one at 10:00 gives 1 and is. `!last` has to
    // be tested first, since the other tests read the value.
    if (!last || *last > now || now - *last >= kUpdateInterval) return true;
    // The external invoicing software may need a table that the bureau has not announced.
    if (CompareText(issueInfo->GetAppType(), kAppTypeBaiWang) == 0) return true;
    MsgDialogBox->ShowInfo("已是税局发布的最新版本，无需更新。");
    return false;
}

bool TFrm_GoodsTaxClassCoding::UpdateTaxClassCodes() {
    ProgressScope progress{ProgressBar, "正在更新商品和服务税收分类编码信息..."};
    try {
        if (!UpdateGoodsTaxClassInfoManager->UpdateGoodsTaxClassCodingInfo(true))
            return MsgDialogBox->ShowInfo("更新失败。"), false;
        // Written only after the fetch has succeeded, so a failed update does not put off the next
        // try.
        UpdateGoodsTaxClassInfoManager->SetLatestUpdateTime(FormatDateTime(kUpdateTimeFormat, Now()));
        // The progress window is closed before the message box, which waits for the user.
        progress.Close();
        MsgDialogBox->ShowInfo("更新成功。");
        // The query reports its own `KVMsgException`, so a failed refresh does not turn the
        // finished update into a failure.
        QueryTaxClassCodes();
        return true;
    } catch (const KVMsgException& error) {
        progress.Close();
        MsgDialogBox->ShowError(error.what());
        return false;
    }
}

void TFrm_GoodsTaxClassCoding::OfferIntelligentCoding() {
    try {
        // When this is off, or no goods lack a code, the offer is dropped without a message; the
        // update has already been reported.
        if (!GoodsManager->GetTaxClassEnableState()) return;
        const TStringDynArray names = GoodsManager->GetUnassignedCodeHwmcList();
        if (names.empty()) return;
        if (MsgDialogBox->ShowConfirm("检测到商品资料中有尚未赋码的商品,是否马上进入智能赋码?") != kAnswerYes)
            return;
        // The names go in before `ShowModal`, because the form asks for its suggestions as soon as
        // it is shown.
        GoodsIntelligentCodeForm->SetUnassignedCodeHwmcList(names);
        GoodsIntelligentCodeForm->ShowModal();
    } catch (const KVMsgException& error) {
        const String message = String{"获取未赋码商品信息出错,错误原因:"} + error.what();
        Log->Error(message);
        MsgDialogBox->ShowError(message);
    }
}

}  // namespace kv
