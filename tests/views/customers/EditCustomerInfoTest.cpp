/*
 * Exercises the dialog that adds and changes a customer, by keyboard and mouse, against scripted
 * answers. A save first looks for customers with the same tax number and name through GetCustomer,
 * then adds or updates, and sets ModalResult to mrOk only when that succeeds. The dialog stays
 * alive after a save, so some tests save several times on one view and reset ModalResult in
 * between.
 */
#include "views/customers/f_Kelvora_QN_UIJCXX_EditCustomerInfo.h"

#include "tests/support/MemoryDataSet.h"
#include "tests/support/ViewTest.h"

namespace kv {
namespace {

using EditCustomer = ViewTest<TfrmEditCustomerInfo>;

Ref<IDataRow> StoredCustomer() {
    return MakeDataSet({"KHID", "KHMC", "KHSH", "LXDZ", "LXDH", "KHKH", "KHZH", "BZ"},
                       {{"k1", "丙公司", "0911", "北京", "010", "工行", "622", "老客户"}})
        ->GetRow(0);
}

TEST_F(EditCustomer, IsFilledAndSavedByKeyboardAlone) {
    Open();
    // Enter moves on from one box to the next. The name is trimmed, and what is typed into a
    // joined box is passed whole as its first value, leaving the second empty.
    for (const char* text : {" 丙公司 ", "0911", "北京 010", "工行 622", "老客户"}) {
        TypeText(text);
        PressKey(VK_RETURN);
    }
    // The five boxes are left behind by now, so this Enter presses the save button.
    PressKey(VK_RETURN);
    EXPECT_CALLS("GetCustomer(0911, 丙公司)", "AddCustomer(丙公司, 0911, 北京 010, , 工行 622, , 老客户)",
                 "ShowInfo(保存成功。)");
    EXPECT_EQ(view->ModalResult, mrOk);
}

TEST_F(EditCustomer, NeedsAName) {
    Open();
    Retype(*view->edtKHMC, "  ");
    Click(*view->btnSave);
    EXPECT_CALLS("ShowInfo(客户名称不能为空，请输入。)");
    EXPECT_TRUE(view->edtKHMC->Focused());
}

TEST_F(EditCustomer, KeepsBothValuesOfAJoinedBoxUntilItIsChanged) {
    view->EditCustomer(*StoredCustomer());
    Open();
    // The box shows telephone and address as one text with nothing between them, so the text alone
    // could not be split again. Both stored values have to be remembered.
    EXPECT_EQ(view->edtLXDH->GetText(), "010北京");
    EXPECT_EQ(view->edtKHH->GetText(), "工行622");

    Retype(*view->mmoBZ, "新");
    Click(*view->btnSave);
    EXPECT_CALLS("GetCustomer(0911, 丙公司)", "UpdateCustomer(k1, 丙公司, 0911, 010, 北京, 工行, 622, 新)",
                 "ShowInfo(保存成功。)");

    // Once the text differs, the remembered address no longer applies: the whole text goes into
    // the telephone and the address is saved empty.
    Retype(*view->edtLXDH, "021上海");
    Click(*view->btnSave);
    EXPECT_EQ(host.TakeCalls().at(1), "UpdateCustomer(k1, 丙公司, 0911, 021上海, , 工行, 622, 新)");
}

TEST_F(EditCustomer, RefusesToDuplicateAnotherCustomer) {
    const struct {
        TOperateMode Mode;
        Ref<IDataSet> Matches;
        bool Refused;
    } cases[] = {
        {omAdd, MakeDataSet({"KHID"}), false},
        {omAdd, MakeDataSet({"KHID"}, {{"k1"}}), true},
        {omModify, MakeDataSet({"KHID"}), false},
        {omModify, MakeDataSet({"KHID"}, {{"k1"}}), false},
        {omModify, MakeDataSet({"KHID"}, {{"k2"}}), true},
        {omModify, MakeDataSet({"KHMC"}, {{"丙公司"}}), false},
        {omModify, MakeDataSet({"KHMC"}, {{"丙公司"}, {"丙公司"}}), true},
    };
    Open();
    // When adding, any match refuses the save. When changing k1, a match with k1 is the customer
    // itself, while k2 is another one. Without a KHID column one match is taken for the customer
    // itself and two are refused.
    for (int number = 0; const auto& [mode, matches, refused] : cases) {
        SCOPED_TRACE(number++);
        view->ModalResult = mrNone;
        view->EditCustomer(*StoredCustomer());
        // NewCustomer switches to adding but leaves the name in its box, or the save would stop
        // there before looking for matches.
        if (mode == omAdd) view->NewCustomer();
        host.Answer("GetCustomer", matches);
        Click(*view->btnSave);
        // Call 0 is the search for matches, so call 1 shows whether the warning or the saving
        // followed.
        EXPECT_EQ(host.TakeCalls().at(1) == "ShowWarning(客户信息已存在，请重新输入。)", refused);
        EXPECT_EQ(view->ModalResult, refused ? mrNone : mrOk);
        EXPECT_EQ(view->edtKHMC->Focused(), refused);
    }
}

TEST_F(EditCustomer, StaysOpenWhenSavingFails) {
    Open();
    TypeText("丙公司");
    host.Fail("AddCustomer");
    Click(*view->btnSave);
    EXPECT_EQ(host.TakeCalls().back(), "ShowError(保存错误：业务错误)");
    // A result of false counts as a failure just like an error. It brings no reason, so the dialog
    // supplies its own.
    host.Answer("AddCustomer", false);
    Click(*view->btnSave);
    EXPECT_EQ(host.TakeCalls().back(), "ShowError(保存错误：客户信息未能保存。)");
    EXPECT_EQ(view->ModalResult, mrNone);
    EXPECT_EQ(view->edtKHMC->GetText(), "丙公司");
}

TEST_F(EditCustomer, IsCancelledByButtonPictureAndEsc) {
    const std::function<void()> ways[] = {[this] { Click(*view->btnClose); },
                                          [this] { Click(*view->picbtnClose); }, [] { PressKey(VK_ESCAPE); }};
    Open();
    for (const auto& cancel : ways) {
        // Reset for each way, or the result of the one before would satisfy the test.
        view->ModalResult = mrNone;
        view->edtKHMC->SetFocus();
        cancel();
        EXPECT_EQ(view->ModalResult, mrCancel);
    }
    EXPECT_CALLS();
}

}  // namespace
}  // namespace kv
