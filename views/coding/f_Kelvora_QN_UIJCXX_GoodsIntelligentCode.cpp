/*
 * Asks the business layer for a tax classification of each uncoded goods name, lets the user tick
 * or correct the answers, and saves the ticked ones. Each showing runs `DoAfterShow`, which fills
 * `FCodeRows` and gives every list node a pointer to its row; the list's handlers read their text,
 * colours, images and ticks through that pointer. A click on a code or on a manual state opens the
 * manual dialog, whose answer is written back into the same row. Rows and nodes must therefore be
 * cleared together, nodes first. Saving turns the ticked rows that have a code into goods records
 * and closes the form only on success.
 */
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsIntelligentCode.h"

#include "framework/list/f_doohckeyForGoodsTaxCode.h"
#include "framework/services/ServiceHelpers.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "platform/rtl/ClassInfo.h"
#include "resources/columns/CodingColumns.h"
#include "views/business/f_Kelvora_QN_Common_DataStructClass.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsManualCode.h"
#include "views/common/Behaviours.h"

namespace kv {
namespace {

// The values are those of `PPZT` in the data set, and they also index `kMatchLooks` and the state
// column's images, so the order of all of them must change together.
enum TMatchState { msRecommended, msToConfirm, msManual };

struct TMatchLook {
    const char* Text;
    TColor Color;
    bool Underlined;
};

constexpr TMatchLook kMatchLooks[] = {
    {"推荐", Rgb(0x00, 0xCC, 0x00), false},
    {"待确认", Rgb(0xFF, 0xCC, 0x00), false},
    {"手动获取", Rgb(0xFF, 0x00, 0x00), true},
};

// Null for a state outside 0 to 2, so a `PPZT` of 3 or -1 reads nothing beyond the table. Callers
// then leave the text, colour and image as they were.
const TMatchLook* LookOf(int state) {
    return state >= msRecommended && state <= msManual ? &kMatchLooks[state] : nullptr;
}

void SetTicked(TVirtualStringTree* list, TVirtualNode* node, bool ticked) {
    list->SetCheckState(node, ticked ? csCheckedNormal : csUncheckedNormal);
}

void Underline(TFont& font) {
    auto style = font.GetStyle();
    style.Include(fsUnderline);
    font.SetStyle(style);
}

// Rows use tri-state boxes, so a mixed state is possible in principle; only a full tick counts as
// accepted.
bool IsTicked(TVirtualStringTree* list, TVirtualNode* node) {
    return list->GetCheckState(node) == csCheckedNormal;
}

}  // namespace

const TClassInfo TFrm_GoodsIntelligentCode::Info =
    Describe<TFrm_GoodsIntelligentCode, TQNUIViewForm>("TFrm_GoodsIntelligentCode",
                                                       "f_Kelvora_QN_UIJCXX_GoodsIntelligentCode")
        .Property("UnassignedCodeHwmcList", &TFrm_GoodsIntelligentCode::UnassignedCodeHwmcList)
        .Property("GoodsManager", &TFrm_GoodsIntelligentCode::GoodsManager);

void TFrm_GoodsIntelligentCode::FormCreate() {
    ShadowForm = true;
    TVirtualStringTree* list = vstGoodsCodeInfo;
    // The skinner calls these two from its own handlers, so they come first.
    list->OnChecked = Handler(this, &TFrm_GoodsIntelligentCode::vstGoodsCodeInfoChecked);
    list->OnPaintText = Handler(this, &TFrm_GoodsIntelligentCode::vstGoodsCodeInfoPaintText);
    ForGoodsTaxCode::DoohckeyMgr().Attach(list, true, true);
    TDoohckeyMgr::LoadColumns(list, kSuggestionColumns);
    list->OnGetText = Handler(this, &TFrm_GoodsIntelligentCode::vstGoodsCodeInfoGetText);
    list->OnInitNode = Handler(this, &TFrm_GoodsIntelligentCode::vstGoodsCodeInfoInitNode);
    list->OnGetImageIndex = Handler(this, &TFrm_GoodsIntelligentCode::vstGoodsCodeInfoGetImageIndex);
    list->OnColumnClick = Handler(this, &TFrm_GoodsIntelligentCode::vstGoodsCodeInfoColumnClick);
    list->OnClick = Handler(this, &TFrm_GoodsIntelligentCode::vstGoodsCodeInfoClick);
    list->OnGetCursor = Handler(this, &TFrm_GoodsIntelligentCode::vstGoodsCodeInfoGetCursor);

    chkSelectAll->OnClick = Handler(this, &TFrm_GoodsIntelligentCode::chkSelectAllClick);
    btnSave->OnClick = Handler(this, &TFrm_GoodsIntelligentCode::btnSaveClick);
    btnCancel->OnClick = Handler(this, &TFrm_GoodsIntelligentCode::btnCancelClick);
    // The title band takes a copy of the handler for closing and Escape, so `btnCancel->OnClick`
    // has to be set before this. Those ways out then ask for the same confirmation as the button.
    UseTitleBand(*this, *this, btnCancel->OnClick);
    AfterShow = Handler(this, &TFrm_GoodsIntelligentCode::DoAfterShow);
}

void TFrm_GoodsIntelligentCode::FormDestroy() {
    ForGoodsTaxCode::DoohckeyMgr().Detach(vstGoodsCodeInfo);
    // The nodes hold bare pointers into `FCodeRows`, so both are emptied here while the list still
    // exists.
    ClearCodeRows();
}

void TFrm_GoodsIntelligentCode::DoAfterShow() {
    // A tick left from the last showing would not match the new rows, whose own ticks come from
    // their match state.
    chkSelectAll->SetChecked(false);
    LoadGoodsCodeInfo();
}

void TFrm_GoodsIntelligentCode::LoadGoodsCodeInfo() {
    const ProgressScope progress{ProgressBar, "正在进行商品智能赋码..."};
    // Clearing comes before the request, so a failed or empty answer leaves an empty list and not
    // the suggestions for earlier names.
    ClearCodeRows();
    try {
        const Ref<IDataSet> suggestions = GoodsManager->GetIntelligentCodeByGoodsName(UnassignedCodeHwmcList);
        if (!suggestions || suggestions->IsEmpty()) return;
        // Trimming matters beyond looks: a code made only of spaces becomes empty, and the
        // ticking, clicking and saving below all take an empty `SPFLBM` to mean that there is no
        // code.
        const auto text = [&suggestions](const char* field) {
            return Trim(suggestions->GetStringValue(field));
        };
        for (suggestions->First(); !suggestions->Eof(); suggestions->Next()) {
            FCodeRows.push_back({.SPMC = text("SPMC"),
                                 .SPFLBM = text("SPFLBM"),
                                 .SPFLMC = text("SPFLMC"),
                                 .SPFLLBMC = text("SPFLLBMC"),
                                 .PPZT = suggestions->GetIntegerValue("PPZT"),
                                 .YHSLVBZ = text("YHSLVBZ"),
                                 .YHSM = text("YHSM"),
                                 .XSYHBZ = text("XSYHBZ")});
            // The node keeps the address of the stored row. `push_back` on a deque leaves
            // references to its existing elements valid; a vector could move them and leave
            // earlier nodes dangling.
            vstGoodsCodeInfo->AddChild(nullptr, &FCodeRows.back());
        }
    } catch (const KVMsgException& error) {
        const String message = String{"LoadGoodsCodeInfo出错,错误原因:"} + error.what();
        GetLog()->Error(message);
        MsgDialogBox->ShowError(message);
    }
}

void TFrm_GoodsIntelligentCode::ClearCodeRows() {
    // The nodes go first, because a handler called for a node that outlived its row would read
    // freed memory.
    vstGoodsCodeInfo->Clear();
    FCodeRows.clear();
}

void TFrm_GoodsIntelligentCode::vstGoodsCodeInfoGetText(TVirtualStringTree*, TVirtualNode* node, int column,
                                                        TVSTTextType, String& text) {
    // `Row` dereferences the node's object unchecked, which holds because nodes are added only in
    // `LoadGoodsCodeInfo`, each with a row.
    const TGoodsCodeInfo& row = Row(node);
    switch (column) {
        case scGoodsName: text = row.SPMC; break;
        case scClassName: text = row.SPFLMC; break;
        case scClassCode: text = row.SPFLBM; break;
        case scCategory: text = row.SPFLLBMC; break;
        case scMatchState:
            if (const TMatchLook* look = LookOf(row.PPZT)) text = look->Text;
            break;
        default: text.clear();
    }
}

void TFrm_GoodsIntelligentCode::vstGoodsCodeInfoPaintText(TVirtualStringTree*, TCanvas& canvas,
                                                          TVirtualNode* node, int column, TVSTTextType) {
    TFont& font = canvas.Font();
    switch (column) {
        case scGoodsName:
        case scCategory: font.SetColor(clBlack); break;
        case scClassName: font.SetColor(clBlue); break;
        // Blue and underlined like a link, because a click on a code that is not empty opens the
        // manual dialog. In the state column only the manual state is underlined, for the same
        // reason.
        case scClassCode:
            font.SetColor(clBlue);
            Underline(font);
            break;
        case scMatchState:
            if (const TMatchLook* look = LookOf(Row(node).PPZT)) {
                font.SetColor(look->Color);
                if (look->Underlined) Underline(font);
            }
            break;
    }
}

void TFrm_GoodsIntelligentCode::vstGoodsCodeInfoInitNode(TVirtualStringTree* list, TVirtualNode* node) {
    list->SetCheckType(node, ctTriStateCheckBox);
    // Only recommended rows start ticked: a `PPZT` of 0 is accepted unless the user unticks it,
    // while 1 and 2 wait for the user. The code is not looked at here, so `btnSaveClick` checks it
    // again.
    SetTicked(list, node, Row(node).PPZT == msRecommended);
}

void TFrm_GoodsIntelligentCode::vstGoodsCodeInfoGetImageIndex(TVirtualStringTree*, TVirtualNode* node,
                                                              int column, int& index) {
    // The state doubles as the image index, so the images have to stand in the order of
    // `TMatchState`.
    if (column == scMatchState && LookOf(Row(node).PPZT)) index = Row(node).PPZT;
}

void TFrm_GoodsIntelligentCode::vstGoodsCodeInfoChecked(TVirtualStringTree* list, TVirtualNode* node) {
    if (node) UntickIfUncoded(node);
    list->Invalidate();
}

void TFrm_GoodsIntelligentCode::vstGoodsCodeInfoColumnClick(TVirtualStringTree* list, int column,
                                                            TShiftState) {
    if (column != scCheck) return;
    // `vstGoodsCodeInfoClick` goes by the focused column. With the focus on the check column it
    // matches neither of its two cases, so ticking a row does not open the dialog.
    list->SetFocusedColumn(scCheck);
    if (TVirtualNode* node = list->GetFirstSelected()) UntickIfUncoded(node);
    list->Invalidate();
}

// This only ever removes a tick; a row with a code keeps whatever state it has.
void TFrm_GoodsIntelligentCode::UntickIfUncoded(TVirtualNode* node) {
    if (Row(node).SPFLBM.empty()) SetTicked(vstGoodsCodeInfo, node, false);
}

// Null when nothing is selected. The pointer is good only until the next `ClearCodeRows`.
TGoodsCodeInfo* TFrm_GoodsIntelligentCode::SelectedRow() {
    TVirtualNode* node = vstGoodsCodeInfo->GetFirstSelected();
    return node ? &Row(node) : nullptr;
}

void TFrm_GoodsIntelligentCode::vstGoodsCodeInfoClick() {
    TVirtualNode* node = vstGoodsCodeInfo->GetFirstSelected();
    if (!node) return;
    const TGoodsCodeInfo& row = Row(node);
    const int column = vstGoodsCodeInfo->GetFocusedColumn();
    // A code can be corrected whatever the row's state, and a manual row can be opened even
    // without a code. With `PPZT` 2 and no code, the state cell opens the dialog but the code cell
    // does not; with `PPZT` 0 and a code, it is the other way round.
    if ((column == scClassCode && !row.SPFLBM.empty()) || (column == scMatchState && row.PPZT == msManual))
        CorrectByHand(node);
}

void TFrm_GoodsIntelligentCode::CorrectByHand(TVirtualNode* node) {
    TGoodsCodeInfo& row = Row(node);
    const auto dialog = Make<TFrm_GoodsManualCode>();
    dialog->GoodsName = row.SPMC;
    dialog->SPFLBM = row.SPFLBM;
    // The dialog searches as soon as it is shown, so it needs both services before `ShowModal`.
    dialog->MsgDialogBox = MsgDialogBox;
    dialog->GoodsManager = GoodsManager;
    // Messages keep running while the dialog is open, so the list may change under it. `row` and
    // `node` are used afterwards only if the watch still holds.
    const TVirtualStringTree::Watch rowsStay{vstGoodsCodeInfo};
    if (dialog->ShowModal() != mrOk || !rowsStay) return;
    // `PPZT` stays as it was, so a manual row keeps its label and can be opened again to change
    // the choice.
    row.SPFLBM = dialog->SPFLBM;
    row.SPFLMC = dialog->SPFLMC;
    row.SPFLLBMC = dialog->SPFLLBMC;
    row.YHSLVBZ = dialog->YHSLVBZ;
    row.YHSM = dialog->YHSM;
    row.XSYHBZ = dialog->XSYHBZ;
    // Picking a code by hand counts as accepting it, so the user need not tick the row as well.
    SetTicked(vstGoodsCodeInfo, node, true);
    vstGoodsCodeInfo->Invalidate();
}

void TFrm_GoodsIntelligentCode::vstGoodsCodeInfoGetCursor(TVirtualStringTree* list, TCursor& cursor) {
    const TGoodsCodeInfo* row = SelectedRow();
    if (!row) return;
    // For the code and state columns these are the conditions of `vstGoodsCodeInfoClick`; a change
    // to one belongs in the other. Both go by the focused column and the first selected row.
    switch (list->GetFocusedColumn()) {
        case scClassCode:
            if (!row->SPFLBM.empty()) cursor = crHandPoint;
            break;
        case scMatchState:
            if (row->PPZT == msManual) cursor = crHandPoint;
            break;
        default: cursor = crHandPoint;
    }
}

void TFrm_GoodsIntelligentCode::chkSelectAllClick() {
    TVirtualStringTree* list = vstGoodsCodeInfo;
    if (list->TotalCount() == 0) return;
    // Ticking passes over rows without a code, while unticking reaches every row. Of three
    // unticked rows with one uncoded, ticking the box leaves two ticked.
    const bool all = chkSelectAll->GetChecked();
    for (TVirtualNode* node : list->Nodes()) {
        if (!all)
            SetTicked(list, node, false);
        else if (!Row(node).SPFLBM.empty())
            SetTicked(list, node, true);
    }
    list->Invalidate();
}

void TFrm_GoodsIntelligentCode::btnSaveClick() {
    // A ticked row without a code has nothing to save.
    TSPXXList accepted;
    for (TVirtualNode* node : vstGoodsCodeInfo->Nodes()) {
        const TGoodsCodeInfo& row = Row(node);
        if (!IsTicked(vstGoodsCodeInfo, node) || row.SPFLBM.empty()) continue;
        const auto goods = MakeRef<TQN_JCXX_SPXX>();
        goods->SetSPMC(row.SPMC);
        goods->SetSSFLBM(row.SPFLBM);
        goods->SetSSFLMC(row.SPFLMC);
        goods->SetYHSLVBZ(row.YHSLVBZ);
        // The row and the record name these fields differently: `YHSM` goes to `YHZCDM` and
        // `XSYHBZ` to `XSYHZC`. What is not set here, such as price and unit, keeps its default in
        // the record.
        goods->SetYHZCDM(row.YHSM);
        goods->SetXSYHZC(row.XSYHBZ);
        accepted.push_back(goods);
    }
    // Nothing is sent for an empty selection, and the form stays open for the user to tick
    // something.
    if (accepted.empty()) return MsgDialogBox->ShowInfo("请至少勾选一条已智能赋码的商品。");

    ProgressScope progress{ProgressBar, "正在保存商品智能赋码信息..."};
    try {
        GoodsManager->SaveIntelligentCodeGoodsInfo(accepted);
        MsgDialogBox->ShowInfo("商品智能赋码信息保存成功。");
        // Set only once the save has returned, so after a failure the form stays open with its
        // ticks and corrections intact.
        ModalResult = mrOk;
    } catch (const KVMsgException& error) {
        MsgDialogBox->ShowError(error.what());
    }
}

void TFrm_GoodsIntelligentCode::btnCancelClick() {
    // Any answer but yes leaves `ModalResult` alone, and the form stays open.
    if (MsgDialogBox->ShowConfirm("当前信息未保存，放弃保存将重新赋码后才能开具发票，是否放弃赋码？") ==
        kAnswerYes)
        ModalResult = mrCancel;
}

}  // namespace kv
