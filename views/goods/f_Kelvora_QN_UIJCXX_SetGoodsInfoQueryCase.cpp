/*
 * Collects the search terms for the goods list and hands them over as one condition object.
 * `FormCreate` fills the lists and wires the controls; each show then checks the company first and
 * rebuilds the preference list after it. The entries are copied out when the
 * `GoodsInfoQueryCondition` property is read. Closing on an outside click rests on mouse capture:
 * the goods edit takes it while the cursor is outside `pnlMain` and gives it up when the cursor
 * returns or the popup hides.
 */
#include "views/goods/f_Kelvora_QN_UIJCXX_SetGoodsInfoQueryCase.h"

#include "framework/services/ServiceHelpers.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Format.h"
#include "views/common/Combos.h"

namespace kv {
namespace {

constexpr char kCodeOrNameHint[] = "编码/名称";
/// What each list offers first: no restriction.
constexpr char kAll[] = "全部";

// The second text is what the getter parses: 13% gives 0.13, and 全部 gives -1, which keeps "no
// restriction" apart from 免税 with its 0.
const std::vector<TComboItem> kRates{{kAll, "-1"},    {"16%", "0.16"}, {"13%", "0.13"}, {"11%", "0.11"},
                                     {"10%", "0.10"}, {"9%", "0.09"},  {"6%", "0.06"},  {"4%", "0.04"},
                                     {"3%", "0.03"},  {"免税", "0"}};
const std::vector<TComboItem> kCodingStates{{kAll, "-1"}, {"已赋码", "0"}, {"未赋码", "1"}, {"失效", "2"}};
const std::vector<TComboItem> kPolicyFlags{{kAll, ""}, {"是", "Y"}, {"否", "N"}};

}  // namespace

const TClassInfo TFrm_SetGoodsInfoQueryCase::Info =
    Describe<TFrm_SetGoodsInfoQueryCase, TQNUIViewForm>("TFrm_SetGoodsInfoQueryCase",
                                                        "f_Kelvora_QN_UIJCXX_SetGoodsInfoQueryCase")
        .Property("GoodsInfoQueryCondition", &TFrm_SetGoodsInfoQueryCase::GetGoodsInfoQueryCondition,
                  &TFrm_SetGoodsInfoQueryCase::SetGoodsInfoQueryCondition);

void TFrm_SetGoodsInfoQueryCase::FormCreate() {
    AfterShow = Handler(this, &TFrm_SetGoodsInfoQueryCase::DoAfterShow);
    ShadowForm = true;
    goodsBox_.Attach(*edtSPXX, kCodeOrNameHint);
    classBox_.Attach(*edtSSFL, kCodeOrNameHint);
    ResetQueryCase();

    btnSearch->OnClick = [this](TObject*) { ModalResult = mrOk; };
    cbbYHLX->OnChange = Handler(this, &TFrm_SetGoodsInfoQueryCase::cbbYHLXChange);
    for (TXPTilerEditEx* edit : {edtSPXX, edtMemo}) {
        edit->OnMouseUp = Handler(this, &TFrm_SetGoodsInfoQueryCase::edtSPXXMouseUp);
        edit->OnMouseMove = [this](TObject* sender, TShiftState, TPoint) { edtSPXXMouseMove(sender); };
    }
    OnEscape = [this](TObject*) { ModalResult = mrCancel; };
}

void TFrm_SetGoodsInfoQueryCase::WndProc(TMessage& message) {
    TQNUIViewForm::WndProc(message);
    // The position decides, because moving onto a control inside the popup can bring this message
    // too.
    if (message.Msg == CM_MOUSELEAVE && IsCursorOutsidePopup()) CatchClickOutside();
}

void TFrm_SetGoodsInfoQueryCase::DoHide() {
    edtSPXX->SetMouseCapture(false);
    TQNUIViewForm::DoHide();
}

void TFrm_SetGoodsInfoQueryCase::DoAfterShow() {
    // The popup may open with the cursor already outside, and then no leave message need follow.
    if (IsCursorOutsidePopup()) CatchClickOutside();
    // A change of company sets `PreferenceIndex` to 0, so this has to come before the list is
    // filled with that index.
    FollowCompany();
    FillPreferenceTypes(PreferenceIndex);
}

void TFrm_SetGoodsInfoQueryCase::RefreshCompany() {
    TQNUIViewForm::RefreshCompany();
    // The reset has cut the preference list down to 全部, so it is built again.
    if (FollowCompany()) FillPreferenceTypes(PreferenceIndex);
}

bool TFrm_SetGoodsInfoQueryCase::FollowCompany() {
    if (!Changes(FNsrsbh, CurrentNsrsbh())) return false;
    ResetQueryCase();
    return true;
}

void TFrm_SetGoodsInfoQueryCase::ResetQueryCase() {
    PreferenceIndex = 0;
    // The goods edit shows its hint only once it has been left empty.
    goodsBox_.SetText({});
    for (TXPTilerEditEx* edit : {edtGGXH, edtDW, edtMemo}) edit->SetText({});
    FillCombo(*cbbTaxRate, kRates, 0);
    FillCombo(*cbbAssignCodeStatus, kCodingStates, 0);
    FillCombo(*cbbXSYHZC, kPolicyFlags, 0);
    FillCombo(*cbbYHLX, {{kAll, ""}}, 0);
    classBox_.Show();
}

// The index counts 全部 as 0, so 2 selects `(*PreferenceNames)[1]`. A name is shown trimmed, but the
// condition gets it untrimmed. Without lent names, 全部 is the only item.
void TFrm_SetGoodsInfoQueryCase::FillPreferenceTypes(int index) {
    std::vector<TComboItem> items{{kAll, ""}};
    if (PreferenceNames)
        for (int i = 0; i < PreferenceNames->Count(); ++i)
            items.push_back({Trim((*PreferenceNames)[i]), (*PreferenceNames)[i]});
    FillCombo(*cbbYHLX, items, index);
}

// Fills and returns the one injected object, so a later read overwrites what an earlier caller
// still holds. A condition must have been set first.
Ref<IGoodsInfoQueryCondition> TFrm_SetGoodsInfoQueryCase::GetGoodsInfoQueryCondition() {
    IGoodsInfoQueryCondition& condition = *condition_;
    condition.SetSPBMorSPMC(goodsBox_.Text());
    condition.SetGGXH(TrimmedText(edtGGXH));
    condition.SetSLV(TryStrToFloat(cbbTaxRate->SelectedRelateItem()).value_or(0));
    condition.SetJLDW(TrimmedText(edtDW));
    condition.SetFMQK(TryStrToInt(cbbAssignCodeStatus->SelectedRelateItem()).value_or(fmqkAny));
    condition.SetSSFLBMorSSFLMC(classBox_.Text());
    condition.SetYHLX(cbbYHLX->SelectedRelateItem());
    condition.SetXSYHZC(cbbXSYHZC->SelectedRelateItem());
    condition.SetBZ(TrimmedText(edtMemo));
    return condition_;
}

bool TFrm_SetGoodsInfoQueryCase::IsCursorOutsidePopup() const {
    // The panel's bounds are relative to the form, the cursor is on the screen. With the form at
    // (100, 200), a panel from (5, 5) to (305, 205) covers (105, 205) to (405, 405). Any part of
    // the form beyond the panel counts as outside.
    return !pnlMain->BoundsRect().Offset(GetLeft(), GetTop()).Contains(CursorPos());
}

void TFrm_SetGoodsInfoQueryCase::CatchClickOutside() {
    // A hidden popup would take the clicks of the goods list.
    if (GetVisible()) edtSPXX->SetMouseCapture(true);
}

void TFrm_SetGoodsInfoQueryCase::edtSPXXMouseUp() {
    if (IsCursorOutsidePopup()) ModalResult = mrCancel;
}

void TFrm_SetGoodsInfoQueryCase::edtSPXXMouseMove(TObject* sender) {
    // Back inside, the capture must go, or the other controls of the popup would get no mouse
    // messages.
    if (!IsCursorOutsidePopup()) static_cast<TControl*>(sender)->SetMouseCapture(false);
}

}  // namespace kv
