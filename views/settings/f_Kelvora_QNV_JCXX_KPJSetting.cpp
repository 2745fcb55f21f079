/*
 * Edits the access data of the invoicing system and the option for tax classification. `Load`
 * fills the list of systems before it shows the stored record, since the record's code is selected
 * in that list. `ShowAppInfo` sets the edits and the values that `IsModified` compares with. The
 * tax class option comes from `GoodsManager` instead and is read after each show.
 */
#include "views/settings/f_Kelvora_QNV_JCXX_KPJSetting.h"

#include <algorithm>

#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "platform/forms/Dialogs.h"
#include "views/common/Behaviours.h"
#include "views/common/Combos.h"

namespace kv {
namespace {

// An empty edit gets a red frame, with or without the focus. This runs after a show and not while
// the user types, so the colours reflect what the edits held at that moment.
void MarkRequiredEdit(TXPTilerEditEx& edit) {
    const bool filled = !edit.GetText().empty();
    edit.SetBorderColor(filled ? kHouseGray : clRed);
    edit.SetUnfocusedColor(filled ? kRestingFrame : clRed);
    if (filled) edit.SetFocusBorderColor(kHouseBlue);
}

/// The systems of 航信 have no tax disk.
bool UsesTaxDisk(const String& systemName) {
    return ToWide(systemName).find(L"航信") == WideString::npos;
}

}  // namespace

void TfrmKPJSetting::Load() {
    LoadSystems();
    // `SelectSystem` leaves this name alone for an empty or unknown code, so the previous
    // company's system would stay on display.
    edtThridAppName->Clear();
    if (!DataControl) return;
    try {
        return ShowAppInfo(DataControl->GetThirdpartyAppInfo(Nsrsbh));
    } catch (const KVMsgException& error) {
        MsgDialogBox->ShowException(error);
    } catch (const std::exception&) {
        MsgDialogBox->ShowInfo("查询数据错误。");
    }
    // Reached only after an error, as a successful read has returned above.
    LoadAgainLater();
}

bool TfrmKPJSetting::IsModified() {
    if (Nsrsbh.empty()) return false;
    // The system and the option are compared apart from the record, because `edits_` covers
    // neither.
    if (FSystemName != XPTCBB_ThirdBillSystem->GetText()) return true;
    if (FTaxClassEnabled != chkEnableTaxClass->GetChecked()) return true;
    if (HasRecord(FAppInfo)) return edits_.DifferFrom(FAppInfo);
    // Without a record, the tax disk's password alone is no change.
    return std::ranges::any_of(std::array{edtPath, edtUsername, edtPassword, edtCerPassword},
                               [](const TControl* edit) { return !TrimmedText(edit).empty(); });
}

bool TfrmKPJSetting::Save() {
    if (!CheckRequiredFields()) return false;
    try {
        CheckHoldsCompany();
        DataControl->SaveKPXTXX(Nsrsbh, SystemCode(), TrimmedText(edtPath), TrimmedText(edtUsername),
                                TrimmedText(edtPassword), TrimmedText(edtCerPassword),
                                TrimmedText(edtSkpPassword));
        // The option goes to the goods manager, not into the record saved above.
        if (GoodsManager) GoodsManager->SetTaxClassEnableState(chkEnableTaxClass->GetChecked());
        // The values to compare with move on only after both writes. If a call throws, they stay
        // as they were, and what was not taken over still counts as a change.
        FAppInfo = DataControl->GetThirdpartyAppInfo(Nsrsbh);
        FSystemName = XPTCBB_ThirdBillSystem->GetText();
        FTaxClassEnabled = chkEnableTaxClass->GetChecked();
        MsgDialogBox->ShowMessageByCode(ncSettingsSaved);
        return true;
    } catch (const std::exception& error) {
        ReportSaveFailure("TfrmKPJSetting", "保存开票系统信息错误。", error);
        return false;
    }
}

void TfrmKPJSetting::FormCreate() {
    edits_ = {{{"XTLJ", edtPath},
               {"DLZH", edtUsername},
               {"DLMM", edtPassword},
               {"KL", edtCerPassword},
               {"SKPMM", edtSkpPassword}}};
    // Until the goods manager has been asked, the layout's own state is the one to compare with,
    // so an untouched box is no change.
    FTaxClassEnabled = chkEnableTaxClass->GetChecked();
    AfterShow = Handler(this, &TfrmKPJSetting::DoAfterShow);
    btnSelect->OnClick = Handler(this, &TfrmKPJSetting::btnSelectClick);
    btnSave->OnClick = Handler(this, &TfrmKPJSetting::btnSaveClick);
    UsePressedLook({btnSelect, btnSave});
}

void TfrmKPJSetting::ForgetCompany() {
    edtThridAppName->Clear();
    ShowAppInfo(nullptr);
    // The box returns to the last loaded or saved state rather than to unchecked, which would
    // count as a change.
    chkEnableTaxClass->SetChecked(FTaxClassEnabled);
}

void TfrmKPJSetting::DoAfterShow() {
    for (TXPTilerEditEx* edit : {edtUsername, edtPassword, edtCerPassword, edtSkpPassword})
        MarkRequiredEdit(*edit);
    // Each show reads the option again and replaces what the box held.
    LoadTaxClassOption();
}

void TfrmKPJSetting::btnSelectClick() {
    const auto dialog = Make<TOpenDialog>();
    dialog->Filter = "应用程序(*.exe)|*.exe";
    dialog->InitialDir = TrimmedText(edtPath);
    if (dialog->Execute()) edtPath->SetText(dialog->FileName);
}

void TfrmKPJSetting::LoadSystems() {
    const int count = ThirdpartyAppKinds ? ThirdpartyAppKinds->GetCount() : 0;
    // Without any kinds the list keeps the items it has.
    if (count <= 0) return;
    std::vector<TComboItem> systems;
    for (int index = 0; index < count; ++index) {
        const Ref<IThirdpartyAppKindItem> kind = ThirdpartyAppKinds->GetThirdpartyAppKind(index);
        systems.push_back({kind->GetAppKindName(), kind->GetAppKindCode()});
    }
    FillCombo(*XPTCBB_ThirdBillSystem, systems);
}

void TfrmKPJSetting::LoadTaxClassOption() {
    if (!GoodsManager) return;
    FTaxClassEnabled = GoodsManager->GetTaxClassEnableState();
    chkEnableTaxClass->SetChecked(FTaxClassEnabled);
}

// Null stands for no record: no system is selected and all edits are emptied.
void TfrmKPJSetting::ShowAppInfo(const Ref<IDataSet>& info) {
    SelectSystem(TrimmedValue(info, "KPXTLX"));
    edits_.Show(info);
    FAppInfo = info;
    // Taken from the list after the selection, so that `IsModified` compares two texts from the
    // same source.
    FSystemName = XPTCBB_ThirdBillSystem->GetText();
}

void TfrmKPJSetting::SelectSystem(const String& code) {
    if (code.empty()) return XPTCBB_ThirdBillSystem->SetItemIndex(-1);
    // For a code that is not in the list, the name and the tax disk controls stay as they are.
    if (!SelectValue(*XPTCBB_ThirdBillSystem, code)) return;
    const String name = XPTCBB_ThirdBillSystem->GetText();
    edtThridAppName->SetText(name);
    for (TControl* control :
         std::initializer_list<TControl*>{XPTillerLabel9, edtSkpPassword, ModalSpeedButton3, XPTillerLabel14})
        control->SetVisible(UsesTaxDisk(name));
}

String TfrmKPJSetting::SystemCode() const {
    const String selected = XPTCBB_ThirdBillSystem->SelectedRelateItem();
    // A stored code that the list does not offer is thus written back unchanged by `Save`. With
    // neither a selection nor a record, the code is empty.
    return selected.empty() ? TrimmedValue(FAppInfo, "KPXTLX") : selected;
}

// Tells the user about the first missing entry only; blanks count as missing.
bool TfrmKPJSetting::CheckRequiredFields() {
    if (TrimmedText(edtUsername).empty())
        MsgDialogBox->ShowInfo("“防伪税控系统用户名”不能为空。");
    else if (TrimmedText(edtCerPassword).empty())
        MsgDialogBox->ShowInfo("“税控盘密码（证书口令）” 不能为空。");
    else
        return true;
    return false;
}

}  // namespace kv
