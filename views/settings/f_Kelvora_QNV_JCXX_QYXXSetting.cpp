/*
 * Copies the host's accounts into rows, shows them in an editable tree and writes the
 * invoicing-point names back through `AccountMgr`. The tree's nodes hold pointers to the rows, so
 * the two are cleared together. An accepted edit changes the row and sets the modified flag.
 * Saving then stores each row's name and afterwards passes it on to the server.
 */
#include "views/settings/f_Kelvora_QNV_JCXX_QYXXSetting.h"

#include "resources/columns/SettingColumns.h"
#include "views/common/Behaviours.h"
#include "views/common/Lists.h"

namespace kv {

void TfrmQYXXSetting::Load() {
    // Loading again starts from an empty list, so accounts are not listed twice and edits not yet
    // saved are dropped. Without an `AccountMgr` the list just stays empty.
    ClearAccountRows();
    FModified = false;
    const int count = AccountMgr ? AccountMgr->GetCount() : 0;
    for (int index = 0; index < count; ++index) {
        const Ref<IQNAccount> account = AccountMgr->GetAccount(index);
        FAccountRows.push_back(
            {account->GetNsrmc(), account->GetNsrsbh(), account->GetKPJMC(), account->GetKPJH()});
        // The node keeps this address. A deque leaves its elements where they are when more are
        // pushed at the back, which a vector would not.
        VST_BillTypeInfo->AddChild(nullptr, &FAccountRows.back());
    }
}

bool TfrmQYXXSetting::IsModified() {
    // An edit still open is ended first, so that `PointNameEdited` can set the flag before it is
    // read.
    VST_BillTypeInfo->EndEditNode();
    return FModified;
}

bool TfrmQYXXSetting::Save() {
    // A copy, since the host may have the page load again while it talks to the server.
    for (const auto rows = FAccountRows; const TTempAccount& row : rows) {
        // The first name that cannot be stored stops the run. Rows before it are already stored,
        // and the flag stays set, so another save goes through all the rows again.
        if (!AccountMgr->SetWDMC(row.Nsrsbh, row.KPJMC)) {
            MsgDialogBox->ShowError("保存开票点名称失败。");
            return false;
        }
        Synchronize(row.Nsrsbh);
    }
    MsgDialogBox->ShowMessageByCode(ncSettingsSaved);
    FModified = false;
    return true;
}

void TfrmQYXXSetting::FormCreate() {
    OnClick = Handler(this, &TfrmQYXXSetting::FormClick);
    btnSave->OnClick = Handler(this, &TfrmQYXXSetting::btnSaveClick);
    UsePressedLook({btnSave});
    VST_BillTypeInfo->OnGetText = VST_BillTypeInfoGetText;
    VST_BillTypeInfo->OnPaintText = PaintTextBlack;
    VST_BillTypeInfo->OnEditing = VST_BillTypeInfoEditing;
    FColumnEditor.Attach(VST_BillTypeInfo);
    FColumnEditor.SetColumnEditor(acPointName, ekEdit);
    FColumnEditor.OnCreateEditor = CreatePointNameEditor;
    FColumnEditor.OnEdited = Handler(this, &TfrmQYXXSetting::PointNameEdited);
}

void TfrmQYXXSetting::btnSaveClick() {
    if (IsModified()) Save();
}

void TfrmQYXXSetting::VST_BillTypeInfoGetText(TVirtualStringTree*, TVirtualNode* node, int column,
                                              TVSTTextType, String& text) {
    const auto* row = node->Object<TTempAccount>();
    switch (column) {
        case acName: text = row->Nsrmc; break;
        case acNsrsbh: text = row->Nsrsbh; break;
        case acPointName: text = row->KPJMC; break;
        case acMachine: text = row->KPJH; break;
    }
}

void TfrmQYXXSetting::VST_BillTypeInfoEditing(TVirtualStringTree*, TVirtualNode*, int column, bool& allowed) {
    allowed = column == acPointName;
}

bool TfrmQYXXSetting::CreatePointNameEditor(TVirtualStringTree*, TVirtualNode* node, int,
                                            TWinControl* control, String& text) {
    control->SetHeight(kRowHeight);
    text = node->Object<TTempAccount>()->KPJMC;
    return true;
}

void TfrmQYXXSetting::PointNameEdited(TVirtualStringTree*, TVirtualNode* node, int, const String& text) {
    // A blank name is turned down before the row is touched, so the row keeps the name it had.
    if (Trim(text).empty()) return MsgDialogBox->ShowWarning("开票点名称不能为空。");
    if (Changes(node->Object<TTempAccount>()->KPJMC, text)) FModified = true;
}

void TfrmQYXXSetting::ClearAccountRows() {
    // The nodes go before the rows that they point to; the other way round they would briefly
    // point at freed rows.
    VST_BillTypeInfo->Clear();
    FAccountRows.clear();
}

void TfrmQYXXSetting::Synchronize(const String& nsrsbh) {
    try {
        // A refusal is turned into an exception so that it is reported in the same way as a failed
        // call. Neither leaves this method, so `Save` goes on with the next row.
        if (!AccountMgr->KPJHRegistered(nsrsbh, true)) throw Exception{"服务器未接受。"};
    } catch (const std::exception& error) {
        MsgDialogBox->ShowError(String{"同步开票点名称到服务器失败。错误原因："} + error.what());
    }
}

}  // namespace kv
