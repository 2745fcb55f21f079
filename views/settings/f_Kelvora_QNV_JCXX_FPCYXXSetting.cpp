/*
 * Shows, checks and stores the company's invoice details together with a list of limits per
 * invoice type. `Load` keeps the record it read in `FBasicInfo`, and `IsModified` compares the
 * edits with it, while changed limits are tracked by a flag of their own. `Save` writes the
 * details first and the limits after them, and takes a separate way out if the current company is
 * no longer the page's. The list's nodes point into `FBillTypeRows`, so the two are filled and
 * cleared together.
 */
#include "views/settings/f_Kelvora_QNV_JCXX_FPCYXXSetting.h"

#include "framework/services/ServiceHelpers.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "resources/columns/SettingColumns.h"
#include "views/common/Behaviours.h"
#include "views/common/Lists.h"

// Only `SaveKPCYXX` is told a taxpayer. The other calls are about whichever company is current, and during
// a switch that is no longer the page's.

namespace kv {
namespace {

constexpr int kMaxLimitLength = 12;
constexpr int kLimitDecimals = 2;

}  // namespace

void TfrmFPCYXXSetting::Load() {
    const Ref<IQNCompany> company = GetQNContext()->GetCompany();
    XPTEdt_NSRSBH->SetText(company->GetNsrsbh());
    XPTEdt_NSRMC->SetText(company->GetNsrmc());
    // The details and limits could only be read for the current company, so nothing of them is
    // loaded for another one.
    if (company->GetNsrsbh() != Nsrsbh) return LoadNothingYet();
    if (DataControl) {
        if (!LoadDetails()) return LoadAgainLater();
        // This comes after the details, because it replaces the stored drawer in the edit. If the
        // two names differ, the page then counts as modified.
        ApplyDrawerRule();
        LoadBillTypes();
    }
    FLimitsModified = false;
}

bool TfrmFPCYXXSetting::IsModified() {
    // Closes an open limit editor first, so that its text reaches `BillTypeLimitEdited` and the
    // flag is up to date.
    VST_BillTypeInfo->EndEditNode();
    return !Nsrsbh.empty() && (FLimitsModified || edits_.DifferFrom(FBasicInfo));
}

bool TfrmFPCYXXSetting::Save() {
    if (!CheckRequiredFields()) return false;
    try {
        CheckHoldsCompany();
        SaveDetails();
        // The details went out under the page's own number. The limits below carry none and would
        // land with the company that is current now.
        if (CurrentNsrsbh() != Nsrsbh) return FinishLateSave();
        FBasicInfo = DataControl->GetBasicInfo();
        for (const TBillTypeInfo& row : FBillTypeRows)
            DataControl->UpdateBillTypeInfo("Y", row.DJKPXE, row.FPLXDM);
        // Reached only when every row went through. If one fails, the flag stays set and the next
        // save sends all rows again.
        FLimitsModified = false;
        MsgDialogBox->ShowMessageByCode(ncSettingsSaved);
        return true;
    } catch (const std::exception& error) {
        ReportSaveFailure("TfrmFPCYXXSetting", "保存开票常用信息错误。", error);
        return false;
    }
}

void TfrmFPCYXXSetting::FormCreate() {
    // The keys are the record's field names and need not resemble the edits: `SQRMC` belongs to
    // `XPTEdt_SKR`. `SaveDetails` passes the same five edits by position, so a new one has to be
    // added in both places.
    edits_ = {{{"SQRDZ", XPTEdt_DZDH},
               {"KPRMC", XPTEdt_KPR},
               {"SQRMC", XPTEdt_SKR},
               {"FHR", XPTEdt_FHR},
               {"KHHJZH", XPTEdt_KHHJZH}}};
    // The list ends an edit by itself when the focus leaves it, which a click on the form does not cause.
    OnClick = Handler(this, &TfrmFPCYXXSetting::FormClick);
    btnSave->OnClick = Handler(this, &TfrmFPCYXXSetting::btnSaveClick);
    UsePressedLook({btnSave});
    VST_BillTypeInfo->OnGetText = VST_BillTypeInfoGetText;
    VST_BillTypeInfo->OnPaintText = PaintTextBlack;
    FColumnEditor.Attach(VST_BillTypeInfo);
    FColumnEditor.SetColumnEditor(btcLimit, ekEdit);
    FColumnEditor.OnEdited = Handler(this, &TfrmFPCYXXSetting::BillTypeLimitEdited);
    FColumnEditor.OnCreateEditor = CreateLimitEditor;
}

// The record and the edits are emptied together, so that `IsModified` finds no difference
// afterwards.
void TfrmFPCYXXSetting::ForgetCompany() {
    FBasicInfo = nullptr;
    edits_.Show(nullptr);
    XPTEdt_NSRSBH->Clear();
    XPTEdt_NSRMC->Clear();
    ClearBillTypeRows();
    FLimitsModified = false;
}

void TfrmFPCYXXSetting::btnSaveClick() {
    if (IsModified()) Save();
}

void TfrmFPCYXXSetting::VST_BillTypeInfoGetText(TVirtualStringTree*, TVirtualNode* node, int column,
                                                TVSTTextType, String& text) {
    const auto* row = node->Object<TBillTypeInfo>();
    if (column == btcName) text = row->FPLXMC;
    // Two decimals are always shown, so a type without a limit reads 0.00.
    if (column == btcLimit) text = FloatToFixed(row->DJKPXE, kLimitDecimals);
}

bool TfrmFPCYXXSetting::CreateLimitEditor(TVirtualStringTree*, TVirtualNode* node, int, TWinControl* control,
                                          String& text) {
    auto& edit = dynamic_cast<TXPTilerEditEx&>(*control);
    edit.OnKeyPress = NumericKeyFilter;
    // Twelve characters are enough for 999999999.99.
    edit.SetMaxLength(kMaxLimitLength);
    text = FloatToStr(node->Object<TBillTypeInfo>()->DJKPXE);
    return true;
}

void TfrmFPCYXXSetting::NumericKeyFilter(TObject* sender, wchar_t& key) {
    FilterKey(sender, key, SuitsAmount);
}

// The text is rounded to the two decimals that the list shows: 12.346 is kept as 12.35. Text that
// is no number, such as an empty one, becomes 0 and so lifts the limit. The flag is set even if
// the value is the same as before.
void TfrmFPCYXXSetting::BillTypeLimitEdited(TVirtualStringTree*, TVirtualNode* node, int,
                                            const String& text) {
    const String rounded = FloatToFixed(TryStrToFloat(text).value_or(0), kLimitDecimals);
    node->Object<TBillTypeInfo>()->DJKPXE = StrToFloat(rounded);
    FLimitsModified = true;
}

bool TfrmFPCYXXSetting::LoadDetails() {
    try {
        const Ref<IDataSet> details = DataControl->GetBasicInfo();
        edits_.Show(details);
        // Assigned only after the edits show it, so a failed read leaves the earlier record in
        // place.
        FBasicInfo = details;
        return true;
    } catch (const KVMsgException& error) {
        MsgDialogBox->ShowException(error);
    } catch (const std::exception& error) {
        MsgDialogBox->ShowInfo(error.what());
    }
    return false;
}

/// Where users have to log in, the drawer is whoever has.
void TfrmFPCYXXSetting::ApplyDrawerRule() {
    const Ref<IQNContext> context = GetQNContext();
    const bool loggedIn = context->GetMustLogin() && context->GetLogined();
    if (loggedIn) XPTEdt_KPR->SetText(context->GetUser()->GetUserShowName());
    XPTEdt_KPR->SetEnabled(!loggedIn);
}

void TfrmFPCYXXSetting::LoadBillTypes() {
    const Ref<IDataSet> types = DataControl->GetBillTypeInfo();
    ClearBillTypeRows();
    if (!types) return;
    for (types->First(); !types->Eof(); types->Next()) {
        const Ref<IField> limit = types->FieldByName("DJKPXE");
        // A deque keeps its elements where they are when it grows at the end, so the pointers
        // given to earlier nodes stay valid. A vector could move them.
        FBillTypeRows.push_back({types->FieldByName("FPLXDM")->AsInteger(), TrimmedValue(types, "FPLXMC"),
                                 limit->IsNull() ? 0 : limit->AsFloat()});
        VST_BillTypeInfo->AddChild(nullptr, &FBillTypeRows.back());
    }
}

void TfrmFPCYXXSetting::ClearBillTypeRows() {
    // The nodes go first, because they point to the rows.
    VST_BillTypeInfo->Clear();
    FBillTypeRows.clear();
}

bool TfrmFPCYXXSetting::CheckRequiredFields() {
    if (!TrimmedText(XPTEdt_KPR).empty()) return true;
    MsgDialogBox->ShowWarning("“开票人”不能为空。");
    return false;
}

void TfrmFPCYXXSetting::SaveDetails() {
    // Looked up by the page's number, since the current company may already be another. An unknown
    // account gives an empty name.
    const Ref<IQNAccount> account = AccountMgr ? AccountMgr->GetAccountByNsrsbh(Nsrsbh) : nullptr;
    DataControl->SaveKPCYXX(Nsrsbh, account ? account->GetNsrmc() : String{}, TrimmedText(XPTEdt_DZDH),
                            TrimmedText(XPTEdt_KPR), TrimmedText(XPTEdt_SKR), TrimmedText(XPTEdt_FHR),
                            TrimmedText(XPTEdt_KHHJZH));
}

// The details are stored by now, so only changed limits make the save fail.
bool TfrmFPCYXXSetting::FinishLateSave() {
    LoadAgainLater();
    if (FLimitsModified) {
        MsgDialogBox->ShowWarning("当前企业已切换，开票限额未能保存，请切换回原企业后重新设置。");
        return false;
    }
    MsgDialogBox->ShowMessageByCode(ncSettingsSaved);
    return true;
}

}  // namespace kv
