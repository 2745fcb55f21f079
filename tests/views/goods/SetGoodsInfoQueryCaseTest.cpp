#include "views/goods/f_Kelvora_QN_UIJCXX_SetGoodsInfoQueryCase.h"

#include "tests/support/ViewTest.h"

namespace kv {
namespace {

using testing::ElementsAre;

class QueryCase : public ViewTest<TFrm_SetGoodsInfoQueryCase> {
protected:
    QueryCase() {
        names.Assign(TStringDynArray{" 免税 ", "不征税", "简易征收"});
        view->PreferenceNames = &names;
        view->SetBounds(200, 150, view->GetWidth(), view->GetHeight());
    }

    /// The condition as the goods list reads it after 搜索.
    String Condition() {
        host.TakeCalls();
        Click(*view->btnSearch);
        EXPECT_EQ(view->ModalResult, mrOk);
        view->ModalResult = mrNone;
        const Ref<IGoodsInfoQueryCondition> condition = view->GetGoodsInfoQueryCondition();
        EXPECT_EQ(condition, host.Service<IGoodsInfoQueryCondition>("GoodsInfoQueryCondition"));
        return Format("%s|%s|%s|%s|%d|%s|%s|%s|%s", condition->GetSPBMorSPMC(), condition->GetGGXH(),
                      FloatToStr(condition->GetSLV()), condition->GetJLDW(), condition->GetFMQK(),
                      condition->GetSSFLBMorSSFLMC(), condition->GetYHLX(), condition->GetXSYHZC(),
                      condition->GetBZ());
    }

    /// Opens it again, as the goods list does before each query.
    void Reopen() {
        view->Hide();
        Open();
    }

    TStringList names;
};

constexpr char kFresh[] = "||-1||-1||||";

TEST_F(QueryCase, StartsWithEverythingOpen) {
    Open();
    EXPECT_EQ(view->edtSPXX->GetText(), "");
    EXPECT_EQ(view->edtSSFL->GetText(), "编码/名称");
    EXPECT_THAT(view->cbbYHLX->Items().ToArray(), ElementsAre("全部", "免税", "不征税", "简易征收"));
    EXPECT_EQ(Condition(), kFresh);
    EXPECT_CALLS();
}

TEST_F(QueryCase, IsFilledByKeyboardAlone) {
    Open();
    view->edtSPXX->SetFocus();
    TypeText(" 001 ");
    PressKey(VK_TAB);
    TypeText("500ml");
    PressKey(VK_TAB);
    for (int i = 0; i < 9; ++i) PressKey(VK_DOWN);  // 免税
    PressKey(VK_TAB);
    TypeText("瓶");
    PressKey(VK_TAB);
    for (int i = 0; i < 3; ++i) PressKey(VK_DOWN);  // 失效
    PressKey(VK_TAB);
    TypeText("1090");
    PressKey(VK_TAB);
    PressKey(VK_DOWN);  // the first preference, whose value keeps its blanks
    PressKey(VK_TAB);
    PressKey(VK_DOWN);  // 是
    PressKey(VK_TAB);
    TypeText(" 常备 ");
    PressKey(VK_TAB);
    EXPECT_TRUE(view->btnSearch->Focused());
    PressKey(VK_RETURN);
    EXPECT_EQ(view->ModalResult, mrOk);
    EXPECT_EQ(Condition(), "001|500ml|0|瓶|2|1090| 免税 |Y|常备");
}

TEST_F(QueryCase, CountsTheHintsAsNothing) {
    Open();
    for (TXPTilerEditEx* edit : {view->edtSPXX, view->edtSSFL}) {
        edit->SetFocus();
        EXPECT_EQ(edit->GetText(), "");
        TypeText("  ");
        view->edtGGXH->SetFocus();
        EXPECT_EQ(edit->GetText(), "编码/名称");
    }
    EXPECT_EQ(Condition(), kFresh);
}

TEST_F(QueryCase, KeepsTheEntriesAndThePreferenceByItsPlace) {
    Open();
    Retype(*view->edtGGXH, "大号");
    view->cbbYHLX->SetFocus();
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    names.Assign(TStringDynArray{"甲", "乙", "丙"});
    Reopen();
    EXPECT_EQ(view->cbbYHLX->GetText(), "乙");
    EXPECT_EQ(Condition(), "|大号|-1||-1||乙||");
}

TEST_F(QueryCase, StartsAfreshForAnotherCompany) {
    const std::function<void()> ways[] = {[this] { Reopen(); }, [this] { view->RefreshCompany(); }};
    Open();
    for (const auto& follow : ways) {
        Retype(*view->edtMemo, "旧");
        view->cbbTaxRate->SetItemIndex(2);
        view->cbbYHLX->SetFocus();
        PressKey(VK_DOWN);
        host.Nsrsbh += "X";
        follow();
        EXPECT_EQ(view->cbbYHLX->GetItemIndex(), 0);
        EXPECT_EQ(view->cbbYHLX->GetCount(), 4);
        EXPECT_EQ(Condition(), kFresh);
    }
}

TEST_F(QueryCase, ClosesOnAClickOutside) {
    const TPoint outside{50, 50};
    // Shown with the cursor outside, and after the cursor has left it.
    MoveMouseOnScreen(outside);
    Open();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PressMouse();
        ReleaseMouse();
        EXPECT_EQ(view->ModalResult, mrCancel);
        view->ModalResult = mrNone;
        MoveMouse(*view->edtGGXH);
        MoveMouseOnScreen(outside);
        // The system tells of the leaving a little later.
        WaitUntil([this] { return view->edtSPXX->GetMouseCapture(); });
    }
    EXPECT_EQ(Condition(), kFresh);
}

TEST_F(QueryCase, EndsItsModalShowOnAClickOutside) {
    MoveMouseOnScreen({50, 50});
    {
        const WhenModal clickedOutside{[](TForm& form) {
            PressMouse();
            ReleaseMouse();
            EXPECT_EQ(form.ModalResult, mrCancel) << "closed by the click, not by the test";
        }};
        EXPECT_EQ(view->ShowModal(), mrCancel);
    }
    const WhenModal searched{
        [](TForm& form) { Click(*dynamic_cast<TFrm_SetGoodsInfoQueryCase&>(form).btnSearch); }};
    EXPECT_EQ(view->ShowModal(), mrOk);
}

TEST_F(QueryCase, GivesTheMouseBackWhenClosedByKeyboard) {
    MoveMouseOnScreen({50, 50});
    const WhenModal searched{[](TForm& form) {
        auto& popup = dynamic_cast<TFrm_SetGoodsInfoQueryCase&>(form);
        EXPECT_TRUE(popup.edtSPXX->GetMouseCapture());
        popup.btnSearch->SetFocus();
        PressKey(VK_RETURN);
    }};
    EXPECT_EQ(view->ShowModal(), mrOk);
    EXPECT_FALSE(view->edtSPXX->GetMouseCapture());
    view->Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(view->edtSPXX->GetMouseCapture());
}

TEST_F(QueryCase, IsDismissedByEsc) {
    Open();
    view->cbbTaxRate->SetFocus();
    PressKey(VK_ESCAPE);
    EXPECT_EQ(view->ModalResult, mrCancel);
}

TEST_F(QueryCase, StaysOpenForClicksInside) {
    MoveMouseOnScreen({50, 50});
    Open();
    for (TControl* control : {static_cast<TControl*>(view->edtSPXX), static_cast<TControl*>(view->edtMemo),
                              static_cast<TControl*>(view->pnlMain)}) {
        Click(*control);
        EXPECT_EQ(view->ModalResult, mrNone) << control->GetName();
    }
}

}  // namespace
}  // namespace kv
