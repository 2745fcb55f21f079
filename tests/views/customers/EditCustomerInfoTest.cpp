#include "views/customers/f_Kelvora_QN_UIJCXX_EditCustomerInfo.h"

#include "tests/support/ViewTest.h"

namespace kv {
namespace {

using EditCustomer = ViewTest<TfrmEditCustomerInfo>;

TEST_F(EditCustomer, IsFilledAndSavedByKeyboardAlone) {
    Open();
    for (const char* text : {" 丙公司 ", "0911", "北京 010", "工行 622", "老客户"}) {
        TypeText(text);
        PressKey(VK_RETURN);
    }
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

TEST_F(EditCustomer, StaysOpenWhenSavingFails) {
    Open();
    TypeText("丙公司");
    host.Fail("AddCustomer");
    Click(*view->btnSave);
    EXPECT_EQ(host.TakeCalls().back(), "ShowError(保存错误：业务错误)");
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
        view->ModalResult = mrNone;
        view->edtKHMC->SetFocus();
        cancel();
        EXPECT_EQ(view->ModalResult, mrCancel);
    }
    EXPECT_CALLS();
}

}  // namespace
}  // namespace kv
