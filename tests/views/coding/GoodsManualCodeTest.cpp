/*
 * Drives the dialog in which a tax code is searched for and picked by hand, with a host that
 * returns three prepared rows. The caller fills GoodsName and SPFLBM before opening, and the
 * dialog searches on being shown if it has a name. Confirming copies the selected row into the
 * dialog's public fields, which the caller reads when ModalResult is mrOk.
 */
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsManualCode.h"

#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"
#include "tests/support/ViewTest.h"

namespace kv {
namespace {

using testing::ElementsAre;

// Row 0 has spaces around its values, row 1 ends after XSYHBZ, and row 2 has a null there, which
// the list shows as no.
class ManualCode : public ViewTest<TFrm_GoodsManualCode> {
protected:
    ManualCode() {
        host.Answer(
            "GetGoodsTaxCodeInfoByGoodsName",
            Ref<IDataSet>{MakeDataSet(
                {"SPFLBM", "SPFLMC", "SM", "SLV", "XSYHBZ", "YHZCLX", "GJZ", "SPFLLBMC", "YHSLVBZ", "YHSM"},
                {{" 1010101020000000000 ", " 稻谷 ", "", "0.09", "Y", "免税", "稻", " 谷物 ", "1", " 免税 "},
                 {"1010101030000000000", "小麦", "", "0.09", "N"},
                 {"1010101040000000000", "玉米", "", "0.09", nullptr}})});
    }

    TStringDynArray Column(int column) { return ColumnTexts(*view->vstGoodsCodeInfo, column); }
    std::array<String, 6> Chosen() const {
        return {view->SPFLBM, view->SPFLMC, view->SPFLLBMC, view->YHSLVBZ, view->YHSM, view->XSYHBZ};
    }
};

TEST_F(ManualCode, SearchesForTheGoodsNameAndItsCodeWhenShown) {
    view->GoodsName = "大米";
    view->SPFLBM = "1010101020000000000";
    Open();
    EXPECT_CALLS("GetGoodsTaxCodeInfoByGoodsName(大米, 1010101020000000000)");
    EXPECT_EQ(view->edtInput->GetText(), "大米");
    EXPECT_THAT(Column(1),
                ElementsAre(" 1010101020000000000 ", "1010101030000000000", "1010101040000000000"));
    EXPECT_THAT(Column(5), ElementsAre("是", "否", "否"));
}

TEST_F(ManualCode, SearchesForWhatIsTypedWithoutACode) {
    view->SPFLBM = "1010101020000000000";
    Open();
    EXPECT_CALLS();
    EXPECT_TRUE(Column(1).empty());
    // Moves the focus out of the empty input, which then shows its hint as text. The search that
    // follows must send an empty name, not the hint.
    PressKey(VK_TAB);
    EXPECT_EQ(view->edtInput->GetText(), "商品名称/关键字");

    Click(*view->btnQuery);
    Retype(*view->edtInput, " 稻 ");
    Click(*view->btnQuery);
    EXPECT_CALLS("GetGoodsTaxCodeInfoByGoodsName(, )", "GetGoodsTaxCodeInfoByGoodsName(稻, )");
    EXPECT_EQ(view->GoodsName, "稻");
    EXPECT_EQ(view->SPFLBM, "");
}

TEST_F(ManualCode, KeepsItsListWhenASearchFailsAndEmptiesItForNoAnswer) {
    view->GoodsName = "大米";
    Open();
    // Set after Open, so the opening search fills the list with three rows that the failed one
    // must keep.
    host.Fail("GetGoodsTaxCodeInfoByGoodsName");
    Click(*view->btnQuery);
    EXPECT_CALLS("GetGoodsTaxCodeInfoByGoodsName(大米, )", "GetGoodsTaxCodeInfoByGoodsName(大米, )",
                 "ShowError(LoadGoodsCodeInfo出错,错误原因:业务错误)");
    EXPECT_EQ(Column(1).size(), 3u);

    host.Answer("GetGoodsTaxCodeInfoByGoodsName", Ref<IDataSet>{});
    Click(*view->btnQuery);
    EXPECT_TRUE(Column(1).empty());
}

TEST_F(ManualCode, HandsBackTheChosenCodeTrimmedAndItsFlagsAsTheyAre) {
    view->GoodsName = "大米";
    Open();
    Click(*view->btnConfirm);
    EXPECT_CALLS("GetGoodsTaxCodeInfoByGoodsName(大米, )", "ShowInfo(请选择商品对应的税收分类编码。)");
    EXPECT_EQ(view->ModalResult, mrNone);

    ClickCell(*view->vstGoodsCodeInfo, 0, 2);
    Click(*view->btnConfirm);
    EXPECT_EQ(view->ModalResult, mrOk);
    // The code and names lose their spaces, while YHSM keeps them. Row 1 has no such values, so
    // the second choice below must replace "1" with an empty text and not leave it from row 0.
    EXPECT_EQ(Chosen(), (std::array<String, 6>{"1010101020000000000", "稻谷", "谷物", "1", " 免税 ", "Y"}));

    // Without this reset the mrOk of the button would hide a double click that does nothing.
    view->ModalResult = mrNone;
    DoubleClick(*view->vstGoodsCodeInfo, CellCenter(*view->vstGoodsCodeInfo, 1, 1));
    EXPECT_EQ(view->ModalResult, mrOk);
    EXPECT_EQ(Chosen(), (std::array<String, 6>{"1010101030000000000", "小麦", "", "", "", "N"}));
}

TEST_F(ManualCode, IsCancelledByItsButtonTheClosePictureOrEscAndChangesNothing) {
    view->GoodsName = "大米";
    view->SPFLBM = "1010";
    Open();
    // Selects a row, so that there is something a cancel could wrongly copy into the fields.
    ClickCell(*view->vstGoodsCodeInfo, 0, 1);
    for (const auto& cancel : std::initializer_list<std::function<void()>>{[&] { Click(*view->btnCancel); },
                                                                           [&] { Click(*view->picbtnClose); },
                                                                           [] { PressKey(VK_ESCAPE); }}) {
        view->ModalResult = mrNone;
        cancel();
        EXPECT_EQ(view->ModalResult, mrCancel);
    }
    EXPECT_EQ(view->SPFLBM, "1010");
    EXPECT_EQ(view->SPFLMC, "");
}

TEST_F(ManualCode, IsWorkedByTheKeyboardInTheOrderOfTheEye) {
    // No goods name is set, so the list is empty here and must still take the focus in its turn.
    Open();
    const std::vector<TWinControl*> order{view->edtInput, view->btnQuery, view->vstGoodsCodeInfo,
                                          view->btnConfirm, view->btnCancel};
    view->edtInput->SetFocus();
    for (TWinControl* control : order) {
        EXPECT_TRUE(control->Focused()) << control->GetName();
        PressKey(VK_TAB);
    }
}

}  // namespace
}  // namespace kv
