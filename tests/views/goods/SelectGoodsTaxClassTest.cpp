#include "views/goods/f_Kelvora_QN_UIJCXX_SelectGoodsTaxClass.h"

#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"
#include "tests/support/ViewTest.h"

namespace kv {
namespace {

using testing::ElementsAre;

const TStringDynArray kFields{"SPBM", "SPMC", "SM", "ZZSSL", "XSYHBZ", "GJZ", "YHSM", "YHSLVBZ"};

Ref<IDataSet> TaxClasses() {
    return MakeDataSet(kFields, {{"109011201", "茶饮料", "", 0.13, "N", "茶", "", ""},
                                 {"1090112010000000000", "绿茶饮料", "瓶装", 0.015, "y", "绿茶",
                                  "按5%简易征收减按1.5%计征", ""},
                                 {"3070201020000000000", "医疗服务", "", 0.0, "Y", "医院", "免税", "1"}});
}

class PickTaxClass : public ViewTest<TFrm_SelectGoodsTaxClass> {
protected:
    PickTaxClass() {
        view->TitleText = "选择商品和服务税收分类编码";
        host.Answer("GetGoodsTaxClassInfo", TaxClasses());
    }

    void Pick(int row) {
        ClickCell(*view->vstGoodsTaxClassInfo, row, 1);
        host.TakeCalls();
        Click(*view->btnConfirm);
    }

    auto Results() const {
        return TStringDynArray{view->SelectedSPBM, view->SelectedSPMC,    view->SelectedYHSM,
                               view->SelectedRate, view->SelectedYHSLVBZ, view->SelectedXSYHBZ};
    }
};

TEST_F(PickTaxClass, ListsEverythingAvailableWithoutAGoodsName) {
    Open();
    EXPECT_CALLS("GetGoodsTaxClassInfo(, , N, Y)");
    EXPECT_EQ(view->lblTitle->GetCaption(), "选择商品和服务税收分类编码");
    EXPECT_EQ(view->lblCurrentGoodsName->GetCaption(), "");
    EXPECT_EQ(view->edtSSFLMC->GetText(), "名称/关键字");
    EXPECT_THAT(ColumnTexts(*view->vstGoodsTaxClassInfo, 2), ElementsAre("9", "19", "19"));
    EXPECT_THAT(ColumnTexts(*view->vstGoodsTaxClassInfo, 6), ElementsAre("否", "是", "是"));
}

TEST_F(PickTaxClass, QueriesByCodeAndNameFromTheKeyboard) {
    Open();
    host.TakeCalls();
    view->edtSSFLBM->SetFocus();
    TypeText(" 109 ");
    PressKey(VK_RETURN);
    EXPECT_EQ(view->edtSSFLMC->GetText(), "");
    TypeText("茶");
    PressKey(VK_RETURN);
    EXPECT_TRUE(view->btnQuery->Focused());
    PressKey(VK_RETURN);
    EXPECT_CALLS("GetGoodsTaxClassInfo(109, 茶, N, Y)");
}

TEST_F(PickTaxClass, ConfirmsARowChosenByKeyboard) {
    Open();
    view->edtSSFLBM->SetFocus();
    for (int i = 0; i < 3; ++i) PressKey(VK_TAB);
    EXPECT_TRUE(view->vstGoodsTaxClassInfo->Focused());
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    PressKey(VK_TAB);
    EXPECT_TRUE(view->btnConfirm->Focused());
    host.TakeCalls();
    PressKey(VK_RETURN);
    EXPECT_EQ(view->ModalResult, mrOk);
    EXPECT_EQ(view->SelectedSPBM, "1090112010000000000");
}

TEST_F(PickTaxClass, SuggestsForAGoodsNameAndSelectsTheFirst) {
    view->GoodsName = "绿茶";
    host.Answer("GetTaxClassDataSetByGoodsName", TaxClasses());
    Open();
    EXPECT_CALLS("GetTaxClassDataSetByGoodsName(绿茶)");
    EXPECT_EQ(view->lblCurrentGoodsName->GetCaption(), "当前商品:  绿茶");
    EXPECT_THAT(SelectedRowNumbers(*view->vstGoodsTaxClassInfo), ElementsAre(0));
    EXPECT_EQ(view->vstGoodsTaxClassInfo->GetFocusedNode(), view->vstGoodsTaxClassInfo->GetFirst());
    Click(*view->btnConfirm);
    EXPECT_EQ(view->ModalResult, mrOk);
    EXPECT_THAT(Results(), ElementsAre("109011201", "茶饮料", "", "13%", "", "N"));
}

TEST_F(PickTaxClass, ShowsNothingUntilQueriedWhenNothingIsSuggested) {
    view->GoodsName = "无名";
    for (const Ref<IDataSet>& suggested : {Ref<IDataSet>{}, Ref<IDataSet>{MakeDataSet(kFields)}}) {
        host.Answer("GetTaxClassDataSetByGoodsName", suggested);
        view->Hide();
        Open();
        EXPECT_CALLS("GetTaxClassDataSetByGoodsName(无名)");
        EXPECT_EQ(view->vstGoodsTaxClassInfo->RootNodeCount(), 0);
    }
    Click(*view->btnQuery);
    EXPECT_CALLS("GetGoodsTaxClassInfo(, , N, Y)");
    EXPECT_EQ(view->vstGoodsTaxClassInfo->RootNodeCount(), 3);
}

TEST_F(PickTaxClass, ShowsBusinessErrorsAndKeepsTheRows) {
    view->GoodsName = "绿茶";
    host.Fail("GetTaxClassDataSetByGoodsName");
    Open();
    EXPECT_CALLS("GetTaxClassDataSetByGoodsName(绿茶)", "ShowException(业务错误)");
    Click(*view->btnQuery);
    host.Fail("GetGoodsTaxClassInfo");
    Click(*view->btnQuery);
    EXPECT_CALLS("GetGoodsTaxClassInfo(, , N, Y)", "GetGoodsTaxClassInfo(, , N, Y)",
                 "ShowException(业务错误)");
    EXPECT_EQ(view->vstGoodsTaxClassInfo->RootNodeCount(), 3);
}

TEST_F(PickTaxClass, HandsBackTheChosenRow) {
    Open();
    Pick(2);
    EXPECT_CALLS();
    EXPECT_EQ(view->ModalResult, mrOk);
    EXPECT_THAT(Results(), ElementsAre("3070201020000000000", "医疗服务", "免税", "0%", "1", "Y"));

    view->ModalResult = mrNone;
    DoubleClick(*view->vstGoodsTaxClassInfo, CellCenter(*view->vstGoodsTaxClassInfo, 0, 3));
    EXPECT_EQ(view->ModalResult, mrOk);
    EXPECT_EQ(view->SelectedSPBM, "109011201");
}

TEST_F(PickTaxClass, NeedsAChoice) {
    Open();
    host.TakeCalls();
    Click(*view->btnConfirm);
    EXPECT_CALLS("ShowInfo(请选择一个商品税收分类。)");
    EXPECT_EQ(view->ModalResult, mrNone);
}

TEST_F(PickTaxClass, AsksBaiWangForItsUnifiedCodeModeOnly) {
    const struct {
        const char* AppType;
        const char* Mode;
        bool Asked, Refused;
    } cases[] = {{"05", "1", true, true},
                 {"05", "0", true, false},
                 {"", "1", false, false},
                 {"01", "1", false, false}};
    Open();
    for (const auto& [appType, mode, asked, refused] : cases) {
        SCOPED_TRACE(appType);
        view->AppType = appType;
        view->ModalResult = mrNone;
        host.Answer("GetBWSSFLBMUseMode", mode);
        Pick(0);
        TStringDynArray expected;
        if (asked) expected.push_back("GetBWSSFLBMUseMode()");
        if (refused)
            expected.push_back(
                "ShowWarning(请打开百旺开票软件，在参数设置中，选择使用统一税收分类编码模式。)");
        EXPECT_EQ(host.TakeCalls(), expected);
        EXPECT_EQ(view->ModalResult, refused ? mrNone : mrOk);
    }
}

TEST_F(PickTaxClass, StaysOpenWhenTheModeCannotBeAsked) {
    view->AppType = "05";
    Open();
    host.Fail("GetBWSSFLBMUseMode");
    Pick(0);
    EXPECT_CALLS("GetBWSSFLBMUseMode()", "ShowException(业务错误)");
    EXPECT_EQ(view->ModalResult, mrNone);
    EXPECT_EQ(view->SelectedSPBM, "");
}

TEST_F(PickTaxClass, AsksBeforeTheReducedLevy) {
    Open();
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        host.Answer("ShowQuestion", answer);
        Pick(1);
        EXPECT_CALLS(
            "ShowQuestion(您选择的税收分类享受减按征收优惠政策，赋码后，选中商品的税率统一调整为1.5%，是否继续？)");
        EXPECT_EQ(view->ModalResult, answer == kAnswerNo ? mrNone : mrOk);
        EXPECT_EQ(view->SelectedRate, "1.5%");
    }
}

TEST_F(PickTaxClass, IsCancelledByButtonPictureAndEsc) {
    const std::function<void()> ways[] = {[this] { Click(*view->btnClose); },
                                          [this] { Click(*view->picbtnClose); }, [] { PressKey(VK_ESCAPE); }};
    Open();
    host.TakeCalls();
    for (const auto& cancel : ways) {
        view->ModalResult = mrNone;
        view->edtSSFLBM->SetFocus();
        cancel();
        EXPECT_EQ(view->ModalResult, mrCancel);
    }
    EXPECT_CALLS();
}

}  // namespace
}  // namespace kv
